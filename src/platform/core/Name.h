#pragma once
#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

// A string from a process-wide set that is never freed: 8 bytes, copied as a pointer, and
// compared with another name by that pointer. It reads as the string it holds. Meant for the
// few hundred names, tags and sprite names the code and its templates use; text from outside
// (players' level names, typed text) stays in plain strings, since every distinct string
// interned stays for the life of the process.
class Name {
public:
    Name() = default;
    explicit Name(std::string_view text) : text_(Intern(text)) {}
    explicit Name(const std::string& text) : Name(std::string_view(text)) {}
    explicit Name(const char* text) : Name(std::string_view(text)) {}
    Name& operator=(std::string_view text) { return *this = Name(text); }
    Name& operator=(const std::string& text) { return *this = Name(text); }
    Name& operator=(const char* text) { return *this = Name(text); }

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    const char* c_str() const { return text_->c_str(); }
    bool empty() const { return text_->empty(); }
    std::size_t size() const { return text_->size(); }
    void clear() { text_ = EmptyText(); }

    friend bool operator==(const Name& a, const Name& b) { return a.text_ == b.text_; }
    friend bool operator==(const Name& a, const std::string& b) { return *a.text_ == b; }
    friend bool operator==(const Name& a, const char* b) { return *a.text_ == b; }
    friend bool operator==(const Name& a, std::string_view b) { return *a.text_ == b; }
    // Ordered as the strings are, so sorting by name gives the same order as before.
    friend std::strong_ordering operator<=>(const Name& a, const Name& b) {
        // By compare(): the strings' own <=> is missing from the web build's library.
        return a.text_->compare(*b.text_) <=> 0;
    }
    friend std::string operator+(const Name& a, const Name& b) { return *a.text_ + *b.text_; }
    friend std::string operator+(const Name& a, const std::string& b) { return *a.text_ + b; }
    friend std::string operator+(const std::string& a, const Name& b) { return a + *b.text_; }
    friend std::string operator+(const Name& a, const char* b) { return *a.text_ + b; }
    friend std::string operator+(const char* a, const Name& b) { return a + *b.text_; }
    friend std::ostream& operator<<(std::ostream& out, const Name& n);

private:
    static const std::string* EmptyText() {
        // Never destroyed, so a name read by a static destructor at exit still holds its text.
        static const std::string* const empty = new std::string;
        return empty;
    }
    static const std::string* Intern(std::string_view text);

    const std::string* text_ = EmptyText();
};

}  // namespace engine
