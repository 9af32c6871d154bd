#include "platform/Reflect.h"

Registry& Registry::Get() {
    static Registry r;
    return r;
}

void Registry::Add(ClassInfo info) {
    // A class may be described in several places (one per file that adds to it): merge.
    auto it = classes_.find(info.name);
    if (it == classes_.end()) {
        std::string name = info.name;
        classes_.emplace(name, std::move(info));
        return;
    }
    for (auto& [k, f] : info.fields) it->second.fields[k] = std::move(f);
    for (auto& [k, o] : info.ops) it->second.ops[k] = std::move(o);
    if (!it->second.instance) it->second.instance = std::move(info.instance);
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}
