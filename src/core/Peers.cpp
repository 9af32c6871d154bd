/*
 * Looks up a class by name in the reflection registry, finds its live instance and then calls an
 * operation or reads or writes a field on it. Each function tests class, instance and member in
 * that order, and reports a gap by its return value. Nothing is caught here, so an exception from
 * the member reaches the caller.
 */
#include "core/Peers.h"

#include "platform/Reflect.h"

namespace {
// Null stands for an unknown class, a class without an instance function and an instance that
// doesn't exist now. A non-null result therefore also proves that `ci` can be dereferenced.
void* InstanceOf(const ClassInfo* ci) {
    return ci && ci->instance ? ci->instance() : nullptr;
}
}  // namespace

bool CallIfPresent(std::string_view cls, std::string_view op) {
    const ClassInfo* ci = Registry::Get().Find(cls);
    void* self = InstanceOf(ci);
    if (!self) return false;
    auto it = ci->ops.find(std::string(op));
    // An operation that takes arguments is refused as if absent, because the call below passes an
    // empty list.
    if (it == ci->ops.end() || it->second.arity != 0) return false;
    it->second.call(self, {});
    return true;
}

// An empty optional means the field could not be reached; a field whose value is JSON null still
// gives a filled one.
std::optional<nlohmann::json> FieldIfPresent(std::string_view cls, std::string_view field) {
    const ClassInfo* ci = Registry::Get().Find(cls);
    void* self = InstanceOf(ci);
    if (!self) return std::nullopt;
    auto it = ci->fields.find(std::string(field));
    if (it == ci->fields.end()) return std::nullopt;
    return it->second.get(self);
}

bool SetFieldIfPresent(std::string_view cls, std::string_view field, const nlohmann::json& value) {
    const ClassInfo* ci = Registry::Get().Find(cls);
    void* self = InstanceOf(ci);
    if (!self) return false;
    auto it = ci->fields.find(std::string(field));
    // A field without a setter is read-only, and the write is reported as failed.
    if (it == ci->fields.end() || !it->second.set) return false;
    it->second.set(self, value);
    return true;
}
