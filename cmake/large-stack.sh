#!/bin/sh
# Runs a test program of the sanitizer build with a 64 MB stack. Unoptimised and with a guarded slot for
# every local, its frames are several times larger than a release build's, and the deepest nesting that
# content may have (1,000 entities, 4,096 JSON levels) outgrows the default 8 MB there.
ulimit -s 65536
exec "$@"
