#include "platform/Reflect.h"

Registry& Registry::Get() {
    static Registry r;
    return r;
}

void Registry::Add(ClassInfo info) {
    std::string name = info.name;
    classes_[name] = std::move(info);
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}
