/*
 * Keeps one process-wide list of layer names in which a name's index is its id. Name lookups
 * search the list, and an unknown name or id falls back to the default layer. Configure replaces
 * the list and finds the default's index again, so an id obtained before that call may mean
 * another layer after it.
 */
#include "engine/render/SortingLayers.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Engine {

namespace {

struct Table {
    std::vector<std::string> names{std::string(SortingLayers::DEFAULT_NAME)};
    int defaultId = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

void SortingLayers::Configure(std::vector<std::string> namesInDrawOrder) {
    Table& t = TheTable();
    if (std::find(namesInDrawOrder.begin(), namesInDrawOrder.end(), DEFAULT_NAME) == namesInDrawOrder.end())
        namesInDrawOrder.insert(namesInDrawOrder.begin(), std::string(DEFAULT_NAME));
    t.names = std::move(namesInDrawOrder);
    // The default need not be first: {"Back", "Default", "Front"} gives id 1, while {"Back",
    // "Front"} gains it at the front as id 0.
    t.defaultId = static_cast<int>(std::find(t.names.begin(), t.names.end(), DEFAULT_NAME) - t.names.begin());
}

int SortingLayers::IdOf(std::string_view name) {
    const Table& t = TheTable();
    auto it = std::find(t.names.begin(), t.names.end(), name);
    if (it == t.names.end()) {
        Log::Warningf("Unknown sorting layer \"{}\": using \"{}\"", name, DEFAULT_NAME);
        return t.defaultId;
    }
    return static_cast<int>(it - t.names.begin());
}

bool SortingLayers::Has(std::string_view name) {
    const Table& t = TheTable();
    return std::find(t.names.begin(), t.names.end(), name) != t.names.end();
}

// The reference points into the table, so it must not be kept across a Configure call.
const std::string& SortingLayers::NameOf(int id) {
    const Table& t = TheTable();
    if (id < 0 || id >= static_cast<int>(t.names.size())) return t.names[t.defaultId];
    return t.names[id];
}

int SortingLayers::DefaultId() {
    return TheTable().defaultId;
}

int SortingLayers::Count() {
    return static_cast<int>(TheTable().names.size());
}

} // namespace Engine
