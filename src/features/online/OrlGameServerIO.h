#pragma once
/// What passes between the game and the game server: the fetch request (the data types asked for and
/// the client's selection values) and its answer (data items carried as JSON text, and the server's
/// time), and the support submit and its answer.

#include "engine/records/Record.h"
#include "features/online/ClientSelectionParams.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::OrlGameServerIO {

inline constexpr const char* PATH_FETCH = "/Prod/fetch/mowing";
inline constexpr const char* PATH_SUBMIT = "/Prod/submit/mowing";

struct RequestFetch : Engine::Record {
    RequestFetch& AddSelector(const std::string& key, const std::string& value) {
        selectors.SetValue(key, value);
        return *this;
    }
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("staging", staging);
        v.Field("selectors", selectors);
        v.Field("dataTypes", dataTypes);
    }

    bool staging = false;
    ClientSelectionParams selectors;
    std::vector<std::string> dataTypes;
};

struct ResponseFetch : Engine::Record {
    struct DataItem : Engine::Record {
        std::string dataType;
        std::string data;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("dataType", dataType);
            v.Field("data", data);
        }
    };

    /// The data of the first item of that type (the name compared exactly).
    std::optional<std::string> GetData(const std::string& dataType) const {
        for (const DataItem& item : items)
            if (item.dataType == dataType) return item.data;
        return std::nullopt;
    }
    void AddItem(const std::string& dataType, const std::string& data) {
        DataItem item;
        item.dataType = dataType;
        item.data = data;
        items.push_back(std::move(item));
    }
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("items", items);
        v.Field("serverTime", serverTime);
    }

    std::vector<DataItem> items;
    int64_t serverTime = 0;
};

struct RequestSubmit : Engine::Record {
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("uid", uid);
        v.Field("dataType", dataType);
        v.Field("dataValue", dataValue);
    }
    std::string uid;
    std::string dataType = "support";
    std::string dataValue;
};

struct ResponseSubmit : Engine::Record {
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("result", result);
        v.Field("key", key);
    }
    std::string result;
    std::string key;
};

} // namespace Tarn::OrlGameServerIO
