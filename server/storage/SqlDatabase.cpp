/*
 * Typed reads of one result row, whatever type the back end delivered the value in. Each getter
 * first tries the variant's matching type, then converts from the others; a NULL becomes 0 or an
 * empty string, and a column index past the end throws from at().
 */
#include "storage/SqlDatabase.h"

#include <charconv>
#include <stdexcept>

namespace server {
namespace {

// The whole text must be the number: "12" gives 12, while "12a", " 12" and an empty text throw.
template <typename T>
T ParseColumn(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("unexpected column value: " + text);
    }
    return value;
}

}  // namespace

std::int64_t SqlRow::Int(std::size_t column) const {
    const SqlValue& v = values.at(column);
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    // Truncates toward zero, so 2.9 reads as 2.
    if (auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
    if (auto* s = std::get_if<std::string>(&v)) return ParseColumn<std::int64_t>(*s);
    return 0;
}

double SqlRow::Real(std::size_t column) const {
    const SqlValue& v = values.at(column);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(&v)) return ParseColumn<double>(*s);
    return 0;
}

std::string SqlRow::Text(std::size_t column) const {
    const SqlValue& v = values.at(column);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        char buffer[64];
        // Shortest form that reads back as the same double, so 0.1 gives "0.1".
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, end);
    }
    return {};
}

}  // namespace server
