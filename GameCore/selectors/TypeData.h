#pragma once

namespace GameCore {

/// The base of authored serialisable records that carry no data of their own.
struct EmptyData {};

/// One authored key/value entry of a selector. Every selector names its own non-generic subclass so
/// that content can author its list.
template <class TEnumType, class TDataType>
struct TypeData : EmptyData {
    TEnumType type{}; ///< the key
    TDataType data{}; ///< the value
};

} // namespace GameCore
