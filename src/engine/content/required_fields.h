// Finding the references and resources that content must set and left empty: a field described
// as required (Type::Required) that a template or scene does not fill is a link a player would
// miss, such as a pause button with no layer to open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

/// One message per required field left empty in `root` and everything below it, hidden objects
/// included: "WHERE: object path: Component.field is required but left empty".
std::vector<std::string> UnsetRequiredFields(const GameObject& root, std::string_view where);

}  // namespace eng
