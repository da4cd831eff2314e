#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

// The one place an element kind's identity is written: how stored boards and board files name
// it, the template it is made from, what the other elements see of it (object name, tag,
// collider, collision layer) and the sprite it shows at rest. Behaviour stays in the element's
// own class; the templates, the board-file parser, the state dump and the players' level loader
// read this table.
enum class ColliderKind { None, Box, Circle };

struct ElementKind {
    // block_id of a stored board element record (1 to 12), or 0 for kinds never stored.
    int recordId = 0;
    // The cell character in a board file, or 0 for kinds a board file cannot hold.
    char boardChar = 0;
    std::string templatePath;
    // Objects made from the template are named after its last part.
    std::string objectName;
    // Empty for kinds no rule compares.
    std::string tag;
    ColliderKind collider = ColliderKind::None;
    // A box's width and height, or a circle's radius (in both).
    engine::Vec2 colliderSize;
    // The collider's centre relative to the element's.
    engine::Vec2 colliderOffset;
    int layer = 0;
    std::string sprite;
};

namespace elements {
// Every kind, stored ones first in record id order.
const std::vector<ElementKind>& All();
// The kind of a record id, board-file character, template path or object name; null if none.
const ElementKind* ByRecordId(int recordId);
const ElementKind* ByBoardChar(char cell);
const ElementKind* ByTemplate(std::string_view templatePath);
const ElementKind* ByName(std::string_view objectName);
// The highest record id of a stored board element.
constexpr int kLastRecordId = 12;
}  // namespace elements
