// A small streaming JSON writer (objects, arrays, strings, numbers, booleans), indented.
#pragma once

#include <string>
#include <vector>

namespace engine {

class JsonWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    // An array kept on one line ([1, 2]), for short lists of numbers.
    void beginInlineArray();
    void endArray();
    // Inside an object: the next value's key.
    void key(const std::string& name);
    void value(const std::string& text);
    void value(const char* text) { value(std::string(text)); }
    void value(double number);
    void value(int number) { value(static_cast<long long>(number)); }
    void value(long long number);
    void value(bool flag);
    void null();

    const std::string& str() const { return _out; }

    static std::string escape(const std::string& text);

  private:
    void beforeValue();
    void newline();

    std::string _out;
    struct Open {
        bool hasElement = false;
        bool inlined = false;
    };
    std::vector<Open> _open;
    bool _afterKey = false;
};

}  // namespace engine
