/*
 * Cuts pasted text into pieces and trims each to what `ParseWhole` can read, using views that are
 * valid only while the caller's text lives.
 */
#include "GameCore/references/PastedNumbers.h"

#include <algorithm>

namespace GameCore {

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        // "1,,2" starts pieces at 0, 2 and 3; the empty one at 2 is dropped.
        start = end + 1;
    }
    return pieces;
}

std::string_view NumberText(std::string_view piece) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const size_t first = piece.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    piece = piece.substr(first, piece.find_last_not_of(space) - first + 1);
    // "+-5" keeps its plus and so fails to parse.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    return piece;
}

} // namespace GameCore
