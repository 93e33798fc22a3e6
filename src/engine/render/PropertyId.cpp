#include "engine/render/PropertyId.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Quillmont::Engine {

namespace {

// Asset parsing may intern names on worker threads, hence the lock. A deque keeps the
// names' addresses stable for `Name()`.
struct NameTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};

NameTable& PropertyNames()
{
    static NameTable table;
    return table;
}

} // namespace

PropertyId::PropertyId(std::string_view name)
{
    NameTable& table = PropertyNames();
    const std::lock_guard lock(table.mutex);
    const auto [it, inserted] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
    if (inserted) {
        table.names.emplace_back(name);
    }
    _value = it->second;
}

const std::string& PropertyId::Name() const
{
    NameTable& table = PropertyNames();
    const std::lock_guard lock(table.mutex);
    return table.names[static_cast<std::size_t>(_value)];
}

} // namespace Quillmont::Engine
