// Named key-value stores that last from run to run, one JSON file each.
#pragma once

#include "runtime/core/json.h"

#include <map>
#include <string>
#include <string_view>

namespace brimlo {

class Files;

class Store {
public:
    /// A file that cannot be read is kept aside under another name, and the store starts empty.
    Store(Files& files, std::string_view name);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// A JSON object. Changes reach the disk only through `flush`.
    Json& data() { return m_data; }
    const Json& data() const { return m_data; }

    /// False when the write failed; that is traced, and the old file stays whole.
    bool flush();
    /// Empties the store, on the disk too.
    bool clear();

private:
    void load();
    void keepAside(const std::string& problem);

    Files& m_files;
    std::string m_path;
    Json m_data = Json::object();
};

class Stores {
public:
    explicit Stores(Files& files) : m_files(files) {}

    /// Any text will do as a name, and gives the same store for the whole run.
    Store& open(const std::string& name);

private:
    Files& m_files;
    std::map<std::string, Store> m_stores;
};

} // namespace brimlo
