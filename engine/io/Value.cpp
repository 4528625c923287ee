// Property-list values: construction, deep copies and the typed readers.
#include "engine/io/Value.h"

#include "engine/io/RealText.h"

#include <charconv>
#include <utility>

namespace engine {

// Holds one value of a property-list tree: a type tag says which field counts, and dictionaries
// and arrays sit on the heap, owned by the value. Copying duplicates the whole tree below, while
// moving hands over the pointers and leaves the source Null. Both assignments go through a
// temporary, then clear() and moveFrom(). The as... readers check the tag and return a fallback or
// an empty container on a mismatch, so they need no type check first.
Value::Value(const char* text) : _type(Type::String), _text(text ? text : "") {}
Value::Value(std::string text) : _type(Type::String), _text(std::move(text)) {}
Value::Value(int number) : _type(Type::Integer), _integer(number) {}
Value::Value(long number) : _type(Type::Integer), _integer(number) {}
Value::Value(long long number) : _type(Type::Integer), _integer(number) {}
Value::Value(double number) : _type(Type::Real), _real(number) {}
// Without the const char* constructor a string literal would land here, since pointer to bool
// beats the conversion to std::string.
Value::Value(bool flag) : _type(Type::Boolean), _flag(flag) {}
Value::Value(ValueMap map) : _type(Type::Dictionary), _map(new ValueMap(std::move(map))) {}
Value::Value(ValueVector vector)
    : _type(Type::Array), _vector(new ValueVector(std::move(vector))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}
Value::Value(Value&& other) noexcept {
    moveFrom(other);
}

Value& Value::operator=(const Value& other) {
    // In v = v.asMap().at("a"), clear() destroys the dictionary that holds other, so only the copy
    // survives to be moved in. A copy that throws leaves this value unchanged.
    if (this != &other) {
        // Copy first: other may live inside our own container.
        Value copy(other);
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // Move the other's content out before clearing, for the same reason as above.
        Value taken;
        taken.moveFrom(other);
        clear();
        moveFrom(taken);
    }
    return *this;
}

Value::~Value() = default;

void Value::clear() {
    _type = Type::Null;
    _flag = false;
    _integer = 0;
    _real = 0.0;
    _text.clear();
    _map.reset();
    _vector.reset();
}

// Expects a blank target, as in the copy constructor: a container pointer is set only when other
// has one, so an old one would stay.
void Value::copyFrom(const Value& other) {
    _type = other._type;
    _flag = other._flag;
    _integer = other._integer;
    _real = other._real;
    _text = other._text;
    if (other._map) _map.reset(new ValueMap(*other._map));
    if (other._vector) _vector.reset(new ValueVector(*other._vector));
}

void Value::moveFrom(Value& other) noexcept {
    _type = other._type;
    _flag = other._flag;
    _integer = other._integer;
    _real = other._real;
    _text = std::move(other._text);
    _map = std::move(other._map);
    _vector = std::move(other._vector);
    // A moved-from dictionary must not keep its tag with a null _map, because operator==
    // dereferences the pointer on the tag alone.
    other.clear();
}

std::string Value::asString(const std::string& fallback) const {
    return _type == Type::String ? _text : fallback;
}

int64_t Value::asInteger(int64_t fallback) const {
    return _type == Type::Integer ? _integer : fallback;
}

double Value::asReal(double fallback) const {
    if (_type == Type::Real) return _real;
    // Integers widen to double, and beyond 2^53 may round: 9007199254740993 reads as
    // 9007199254740992. asInteger() does not accept a real in return.
    if (_type == Type::Integer) return static_cast<double>(_integer);
    return fallback;
}

bool Value::asBoolean(bool fallback) const {
    return _type == Type::Boolean ? _flag : fallback;
}

std::string Value::toText() const {
    char buffer[64];
    switch (_type) {
        case Type::String:
            return _text;
        case Type::Integer: {
            // An int64_t takes at most 20 characters with its sign, so the buffer cannot run out.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, _integer);
            return std::string(buffer, result.ptr);
        }
        case Type::Real: {
            // Shortest text that reads back to the same double, independent of the locale.
            return realToText(_real);
        }
        case Type::Boolean:
            return _flag ? "true" : "false";
        default:
            return std::string();
    }
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    // The shared empty map lets callers loop over any value. Otherwise the reference points into
    // this value and dies when it is cleared or assigned.
    return _map ? *_map : empty;
}

const ValueVector& Value::asVector() const {
    static const ValueVector empty;
    return _vector ? *_vector : empty;
}

ValueMap* Value::map() {
    // Null unless this is a dictionary, so check it before use.
    return _map.get();
}
ValueVector* Value::vector() {
    return _vector.get();
}

bool Value::operator==(const Value& other) const {
    // Integer 1 and real 1.0 differ, so Settings::put() counts a change of type alone as a change
    // to save.
    if (_type != other._type) return false;
    switch (_type) {
        case Type::Null:
            return true;
        case Type::String:
            return _text == other._text;
        case Type::Integer:
            return _integer == other._integer;
        case Type::Real:
            // NaN is unequal even to itself, so a tree holding one may not equal its own copy.
            return _real == other._real;
        case Type::Boolean:
            return _flag == other._flag;
        case Type::Dictionary:
            return *_map == *other._map;
        case Type::Array:
            return *_vector == *other._vector;
    }
    return false;
}

const char* Value::typeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::String:
            return "string";
        case Type::Integer:
            return "integer";
        case Type::Real:
            return "real";
        case Type::Boolean:
            return "boolean";
        case Type::Dictionary:
            return "dict";
        case Type::Array:
            return "array";
    }
    return "unknown";
}

}  // namespace engine
