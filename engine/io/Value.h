// A property-list value: null, string, 64-bit integer, real, boolean, dictionary or array.
// Values copy deeply; typed accessors hand back a default when the stored type differs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
  public:
    enum class Type { Null, String, Integer, Real, Boolean, Dictionary, Array };

    Value() = default;
    Value(const char* text);
    Value(std::string text);
    Value(int number);
    Value(long number);
    Value(long long number);
    Value(double number);
    Value(bool flag);
    Value(ValueMap map);
    Value(ValueVector vector);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type type() const { return _type; }
    bool isNull() const { return _type == Type::Null; }
    bool isString() const { return _type == Type::String; }
    bool isInteger() const { return _type == Type::Integer; }
    bool isReal() const { return _type == Type::Real; }
    bool isBoolean() const { return _type == Type::Boolean; }
    bool isMap() const { return _type == Type::Dictionary; }
    bool isVector() const { return _type == Type::Array; }

    // Strict readers: the stored value when the type matches, else the default.
    // asReal also accepts an integer, since hand-written files often omit the point.
    std::string asString(const std::string& fallback = std::string()) const;
    int64_t asInteger(int64_t fallback = 0) const;
    double asReal(double fallback = 0.0) const;
    bool asBoolean(bool fallback = false) const;

    // Any scalar as text ("12", "0.5", "true"); empty for null, dictionaries and arrays.
    std::string toText() const;

    // The container, or a shared empty one when this is not a dictionary / array.
    const ValueMap& asMap() const;
    const ValueVector& asVector() const;
    // Mutable access; null when this is not a dictionary / array.
    ValueMap* map();
    ValueVector* vector();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const char* typeName(Type type);

  private:
    void clear();
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type _type = Type::Null;
    bool _flag = false;
    int64_t _integer = 0;
    double _real = 0.0;
    std::string _text;
    std::unique_ptr<ValueMap> _map;
    std::unique_ptr<ValueVector> _vector;
};

}  // namespace engine
