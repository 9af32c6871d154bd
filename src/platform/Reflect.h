/*
 * Turns typed C++ members into type-erased functions that take an object pointer and JSON, stored
 * by class name. BW_REFLECT runs a describe function during static initialisation: ClassBuilder
 * wraps each member in a lambda, and Registry::Add files the result. A caller then finds the
 * ClassInfo, asks instance() for the object and passes that pointer to get, set or call. Inputs go
 * through FromJson and results through ToJson; a value of the wrong kind throws ReflectError.
 */
#pragma once
// The registry behind the console's call / get / set. Each class declares its reachable fields and
// operations once, next to the class, under their documented names:
//
//   BW_REFLECT(PlayerManager) {
//       r.field("dollar", &PlayerManager::dollar);
//       r.op("SetNextExp", &PlayerManager::SetNextExp);
//   }
//
// Instances are found through the class's static `instance`.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Render.h"

using json = nlohmann::json;

struct ReflectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ClassInfo {
    // get and set cast the pointer straight to the class the field was declared on, so hand them
    // only a non-null object of that class.
    struct Field {
        std::function<json(void*)> get;
        std::function<void(void*, const json&)> set;  // empty: read-only
        std::string type;
    };
    struct Op {
        // args must hold at least arity values, since Invoke indexes it by position; extra ones
        // are ignored.
        std::function<json(void*, const std::vector<json>&)> call;  // returns null when void
        size_t arity = 0;
        bool isStatic = false;
    };
    std::string name;
    // Reads the class's pointer when called, not when registered, so it gives the current object,
    // which may be null.
    std::function<void*()> instance;
    std::map<std::string, Field> fields;
    std::map<std::string, Op> ops;
};

class Registry {
  public:
    // The function-local static is built on first use, so registrations from other files' static
    // initialisers work in whatever order they run.
    static Registry& Get();
    // Merges by class name: a field or operation declared again replaces the earlier one, while
    // the first non-empty instance function stays.
    void Add(ClassInfo info);
    const ClassInfo* Find(std::string_view name) const;
    const std::map<std::string, ClassInfo, std::less<>>& Classes() const { return classes_; }

  private:
    std::map<std::string, ClassInfo, std::less<>> classes_;
};

namespace reflect {
// ---- values to JSON ----
template <class T>
json ToJson(const T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return v;
    else if constexpr (std::is_arithmetic_v<U>)
        return v;
    else if constexpr (std::is_enum_v<U>)
        return static_cast<int>(v);
    else if constexpr (std::is_same_v<U, std::string>)
        return v;
    else if constexpr (std::is_same_v<U, Label*>)
        return v ? json(v->text) : json(nullptr);
    else if constexpr (std::is_same_v<U, GameObject*>)
        return v ? json{{"shown", v->activeInHierarchy()}} : json(nullptr);
    else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Component, std::remove_pointer_t<U>>)
        return v && v->gameObject ? json{{"shown", v->gameObject->activeInHierarchy()}} : json(nullptr);
    else if constexpr (requires {
                           v.size();
                           v.begin();
                       }) {
        json a = json::array();
        for (auto& e : v) a.push_back(ToJson(e));
        return a;
    } else
        static_assert(sizeof(U) == 0, "type not reachable from the console");
}

// ---- JSON to values ----
template <class T>
T FromJson(const json& j, const char* what) {
    using U = std::remove_cvref_t<T>;
    auto fail = [&](const char* want) -> ReflectError {
        return ReflectError(std::string(what) + ": expected " + want + ", got " + j.dump());
    };
    // bool comes before the integral branch because it is itself an integral type; here 1 is
    // refused as true.
    if constexpr (std::is_same_v<U, bool>) {
        if (!j.is_boolean()) throw fail("true or false");
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<U>) {
        if (!j.is_number_integer()) throw fail("an integer");
        auto v = j.get<long long>();
        // The upper bound is compared as unsigned so that the maximum of a 64-bit unsigned type
        // does not turn negative. For a uint8_t, 300 exceeds 255 and -1 is below 0, so both throw.
        if (v < (long long)std::numeric_limits<U>::min() ||
            (v > 0 && (unsigned long long)v > (unsigned long long)std::numeric_limits<U>::max()))
            throw fail("an integer in range");
        return U(v);
    } else if constexpr (std::is_floating_point_v<U>) {
        if (!j.is_number()) throw fail("a number");
        return U(j.get<double>());
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
        if (!j.is_string()) throw fail("a text");
        return j.get_ref<const std::string&>();
    } else
        static_assert(sizeof(U) == 0, "argument type not reachable from the console");
}

// A Label* field keeps its pointer and gets new text; an object or component pointer takes true or
// false and switches its game object; numbers and text are overwritten. The value is converted
// before it is stored, so a refused one leaves the field as it was.
template <class T>
void Assign(T& field, const json& j, const char* what) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Label*>) {
        if (!field) throw ReflectError(std::string(what) + ": no label");
        field->text = FromJson<std::string>(j, what);
    } else if constexpr (std::is_same_v<U, GameObject*>) {
        if (!field) throw ReflectError(std::string(what) + ": no object");
        field->SetActive(FromJson<bool>(j, what));
    } else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Component, std::remove_pointer_t<U>>) {
        if (!field) throw ReflectError(std::string(what) + ": no object");
        field->gameObject->SetActive(FromJson<bool>(j, what));
    } else if constexpr (std::is_arithmetic_v<U> || std::is_same_v<U, std::string>) {
        field = FromJson<U>(j, what);
    } else {
        // Thrown at run time, not compile time, so a container or enum field can still be declared
        // with the default writable = true and read.
        throw ReflectError(std::string(what) + " cannot be set");
    }
}

// The type an argument is held in during the call: const and references are dropped, and a
// string_view parameter gets a std::string that owns its text, so the view stays valid until the
// function returns.
template <class T>
using Arg = std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view>, std::string,
                               std::remove_cvref_t<T>>;

template <class F, class Tuple, size_t... I>
json Invoke(F& f, const std::vector<json>& args, std::index_sequence<I...>) {
    using R = decltype(f(std::declval<std::tuple_element_t<I, Tuple>>()...));
    // Braces evaluate left to right, so the first bad argument is the one reported, and all are
    // converted before f runs, so a bad one means no call. For (int, bool) given 5 and 1, the
    // error is "argument 2: expected true or false, got 1".
    std::tuple<Arg<std::tuple_element_t<I, Tuple>>...> converted{
        FromJson<Arg<std::tuple_element_t<I, Tuple>>>(args[I],
                                                      ("argument " + std::to_string(I + 1)).c_str())...};
    if constexpr (std::is_void_v<R>) {
        f(std::get<I>(converted)...);
        return nullptr;
    } else {
        return ToJson(f(std::get<I>(converted)...));
    }
}
}  // namespace reflect

template <class C>
class ClassBuilder {
  public:
    ClassInfo info;
    template <class T>
    ClassBuilder& field(const std::string& name, T C::*member, bool writable = true) {
        ClassInfo::Field f;
        f.get = [member](void* o) { return reflect::ToJson(static_cast<C*>(o)->*member); };
        if (writable) {
            // Copied into the lambda to open error texts, as in "PlayerManager.dollar". info.name
            // must be set by now, which is why RegisterReflection fills it in before calling
            // describe.
            std::string what = info.name + "." + name;
            f.set = [member, what](void* o, const json& j) {
                reflect::Assign(static_cast<C*>(o)->*member, j, what.c_str());
            };
        }
        info.fields[name] = std::move(f);
        return *this;
    }
    // A computed read-only value.
    template <class F>
    ClassBuilder& getter(const std::string& name, F fn) {
        ClassInfo::Field f;
        f.get = [fn](void* o) { return reflect::ToJson(fn(*static_cast<C*>(o))); };
        info.fields[name] = std::move(f);
        return *this;
    }
    template <class R, class... A>
    ClassBuilder& op(const std::string& name, R (C::*fn)(A...)) {
        ClassInfo::Op o;
        o.arity = sizeof...(A);
        o.call = [fn](void* self, const std::vector<json>& args) {
            auto bound = [&](auto&&... a) -> R {
                return (static_cast<C*>(self)->*fn)(std::forward<decltype(a)>(a)...);
            };
            return reflect::Invoke<decltype(bound), std::tuple<A...>>(bound, args,
                                                                      std::index_sequence_for<A...>{});
        };
        info.ops[name] = std::move(o);
        return *this;
    }
    template <class R, class... A>
    ClassBuilder& op(const std::string& name, R (C::*fn)(A...) const) {
        ClassInfo::Op o;
        o.arity = sizeof...(A);
        o.call = [fn](void* self, const std::vector<json>& args) {
            auto bound = [&](auto&&... a) -> R {
                return (static_cast<C*>(self)->*fn)(std::forward<decltype(a)>(a)...);
            };
            return reflect::Invoke<decltype(bound), std::tuple<A...>>(bound, args,
                                                                      std::index_sequence_for<A...>{});
        };
        info.ops[name] = std::move(o);
        return *this;
    }
    template <class R, class... A>
    ClassBuilder& staticOp(const std::string& name, R (*fn)(A...)) {
        ClassInfo::Op o;
        o.arity = sizeof...(A);
        o.isStatic = true;
        o.call = [fn](void*, const std::vector<json>& args) {
            auto bound = [&](auto&&... a) -> R { return fn(std::forward<decltype(a)>(a)...); };
            return reflect::Invoke<decltype(bound), std::tuple<A...>>(bound, args,
                                                                      std::index_sequence_for<A...>{});
        };
        info.ops[name] = std::move(o);
        return *this;
    }
};

// Returns a bool so that a namespace-scope constant can be initialised from it, which makes the
// registration run at start-up.
template <class C>
bool RegisterReflection(const char* name, void (*describe)(ClassBuilder<C>&)) {
    ClassBuilder<C> b;
    b.info.name = name;
    if constexpr (requires { C::instance; })
        b.info.instance = [] { return static_cast<void*>(C::instance); };
    else
        b.info.instance = [] { return static_cast<void*>(nullptr); };
    describe(b);
    Registry::Get().Add(std::move(b.info));
    return true;
}

// Adds more fields and operations to a class described elsewhere (one Tag per file).
#define BW_REFLECT_MORE(Class, Tag)                                   \
    static void bw_describe_##Class##Tag(ClassBuilder<Class>& r);     \
    [[maybe_unused]] static const bool bw_registered_##Class##Tag =   \
        RegisterReflection<Class>(#Class, &bw_describe_##Class##Tag); \
    static void bw_describe_##Class##Tag(ClassBuilder<Class>& r)

// Ends with the head of the describe function, so the braces written after the macro become its
// body. Class is pasted into identifiers, so it must be a plain name without "::", and a second
// use for it in one file would clash.
#define BW_REFLECT(Class)                                        \
    static void bw_describe_##Class(ClassBuilder<Class>& r);     \
    [[maybe_unused]] static const bool bw_registered_##Class =   \
        RegisterReflection<Class>(#Class, &bw_describe_##Class); \
    static void bw_describe_##Class(ClassBuilder<Class>& r)
