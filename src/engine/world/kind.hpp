#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

class Instance;

/// A class of instances as a value. Its name is the class's own.
class Kind {
public:
    /// No kind at all: nothing is one.
    Kind() = default;

    template <class T>
    static Kind of() {
        return Kind(typeid(T), [](const Instance* instance) { return dynamic_cast<const T*>(instance) != nullptr; });
    }
    /// A registered kind, or none. This is how a subsystem names the kinds of later ones.
    static Kind named(std::string_view name);

    explicit operator bool() const { return type_ != nullptr; }
    bool operator==(const Kind& other) const { return type_ == other.type_; }

    std::string name() const;
    /// Descendants included.
    bool includes(const Instance& instance) const { return test_ && test_(&instance); }
    /// Whether this registered kind is `ancestor` or derives from it.
    bool is_a(Kind ancestor) const;

private:
    friend class KindRegistry;
    friend class Population;
    using Test = bool (*)(const Instance*);

    Kind(const std::type_info& type, Test test) : type_(&type), test_(test) {}

    const std::type_info* type_ = nullptr;
    Test test_ = nullptr;
};

/// The class's name as it is written in the source.
std::string class_name(const std::type_info& type);
