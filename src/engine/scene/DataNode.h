/// A read-only view of one value in a template. Asking for the wrong kind throws, and the loader reports where.
#pragma once

#include <string>
#include <string_view>

namespace q7 {

class DataNode {
public:
    /// `json` points at a Json (engine/scene/Json.h), which stays out of this header for the sake of build times.
    explicit DataNode(const void* json = nullptr) : m_Json(json) {}

    /// False for an absent key.
    explicit operator bool() const { return m_Json != nullptr; }
    const void* Address() const { return m_Json; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;

    /// Of an array or an object.
    size_t Size() const;
    DataNode At(size_t index) const;
    const std::string& KeyAt(size_t index) const;
    DataNode operator[](std::string_view key) const;

    /// Throws "expected <what>, found <this value>".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    const void* m_Json;
};

}  // namespace q7
