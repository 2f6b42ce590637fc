#pragma once
/// A serialisable table with one data entry per value of an enumeration: saving fills in an entry for
/// every value that has none, loading rebuilds the lookup (a later entry for a value wins).

#include "engine/records/Record.h"

#include <map>
#include <type_traits>
#include <vector>

namespace Tarn::EnumDataArray {

template <class KeyType>
struct ValueTypeBase : Engine::Record {
    void Fields(Engine::FieldVisitor& v) override { v.Field("enumType", enumType); }
    KeyType enumType{};
};

/// KeyType is an enumeration whose values run 0..COUNT-1.
template <class KeyType, class ValueType, int COUNT>
class EnumArray : public Engine::Record {
    static_assert(std::is_enum_v<KeyType>, "T must be an enumerated type");

public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("_values", _values); }

    ValueType* GetData(KeyType key) {
        auto it = _myDictionary.find(key);
        return it == _myDictionary.end() ? nullptr : &_values[it->second];
    }
    void OnAfterDeserialize() {
        _myDictionary.clear();
        for (size_t i = 0; i < _values.size(); ++i)
            _myDictionary[_values[i].enumType] = i;
    }
    void OnBeforeSerialize() {
        for (int i = 0; i < COUNT; ++i) {
            auto key = static_cast<KeyType>(i);
            bool present = false;
            for (const ValueType& v : _values)
                present = present || v.enumType == key;
            if (present) continue;
            ValueType added;
            added.enumType = key;
            _values.push_back(added);
        }
        OnAfterDeserialize();
    }

    std::vector<ValueType> _values;

private:
    std::map<KeyType, size_t> _myDictionary;
};

} // namespace Tarn::EnumDataArray
