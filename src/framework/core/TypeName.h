#pragma once
/// Readable class names for log lines: the plain name a programmer wrote ("StatsFeature"), without
/// namespaces, as the bus's error messages quote it.

#include <string>
#include <typeinfo>

namespace Tarn {

/// The unqualified name of a type ("Tarn::StatsFeature" gives "StatsFeature"; int gives "int").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace Tarn
