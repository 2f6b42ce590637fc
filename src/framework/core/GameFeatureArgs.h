/*
 * Gives bus events and queries one polymorphic base for their payloads, so a handler takes the
 * base and recovers the concrete kind through a checked cast. The derived structs are plain
 * carriers: strings, maps and callbacks are taken by value and kept, while the settings pointer is
 * only borrowed.
 */
#pragma once
/// Arguments of bus events and custom game queries. Every kind derives GameFeatureArgs; a listener
/// asks for the kind it expects with GetArgsAsValidType and gets nothing for any other.

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Tarn {

class SettingsAsset;

class GameFeatureArgs {
public:
    // Makes the type polymorphic, which dynamic_cast needs, and lets the unique_ptr to the base
    // that QueryOnListenStartArgs returns destroy the derived kind correctly.
    virtual ~GameFeatureArgs() = default;

    // A kind derived from T matches too. The pointer refers to this object and is valid no longer
    // than it, so copy out what must outlast the call.
    template <class T>
    const T* GetArgsAsValidType() const {
        return dynamic_cast<const T*>(this);
    }
};

struct NullEventArgs : GameFeatureArgs {};

struct BoolEventArgs : GameFeatureArgs {
    explicit BoolEventArgs(bool v = false) : value(v) {}
    bool value;
};

struct StringEventArgs : GameFeatureArgs {
    explicit StringEventArgs(std::string v = {}) : value(std::move(v)) {}
    std::string value;
};

struct FeatureSettingsArgs : GameFeatureArgs {
    explicit FeatureSettingsArgs(SettingsAsset* s = nullptr) : settings(s) {}
    // Borrowed and null by default; test it before use.
    SettingsAsset* settings;
};

struct StoreLoadedEventArgs : GameFeatureArgs {
    StoreLoadedEventArgs(bool s = false, std::string code = {}) : success(s), currencyCode(std::move(code)) {}
    bool success;
    std::string currencyCode;
};

struct LoginResultArgs : GameFeatureArgs {
    LoginResultArgs(bool s = false, std::string r = {}) : success(s), reason(std::move(r)) {}
    bool success;
    std::string reason;
};

struct StorePurchaseEventArgs : GameFeatureArgs {
    StorePurchaseEventArgs(std::string id = {}, std::string t = {}) : productId(std::move(id)), token(std::move(t)) {}
    std::string productId;
    std::string token;
};

struct ItemQueryArgs : GameFeatureArgs {
    explicit ItemQueryArgs(std::string id = {}) : itemId(std::move(id)) {}
    std::string itemId;
};

struct TimestampEventArgs : GameFeatureArgs {
    explicit TimestampEventArgs(int64_t t = 0) : timestamp(t) {}
    int64_t timestamp; // epoch milliseconds
};

struct SupportDataArgs : GameFeatureArgs {
    std::string userId;
    std::string json;
    std::string dataType;
    // Empty unless the sender sets it, and calling an empty std::function throws.
    std::function<void(const std::string&)> onCompleteCallback;
};

struct CustomAnalyticsEventArgs : GameFeatureArgs {
    explicit CustomAnalyticsEventArgs(std::map<std::string, std::any> p = {}) : parameters(std::move(p)) {}
    std::map<std::string, std::any> parameters;
};

struct ExceptionEventArgs : GameFeatureArgs {
    explicit ExceptionEventArgs(std::exception_ptr e = nullptr) : exception(std::move(e)) {}
    std::exception_ptr exception;
};

} // namespace Tarn
