/// Searches that give null in place of running off a container.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/base/Log.h"

namespace q7 {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The first element whose `member` equals the value.
template <class List, class Member, class Value>
auto FindBy(List& list, Member member, const Value& value) -> decltype(&*list.begin()) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto FindByID(List& list, int id) {
    return FindBy(list, &List::value_type::id, id);
}

template <class Map, class Key>
auto FindInMap(Map& map, const Key& key) -> decltype(&map.begin()->second) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// For an index that ought to be inside the list: one that is not is logged.
template <class List>
auto ElementAt(List& list, int index, std::string_view what) -> decltype(&list[0]) {
    if (index >= 0 && index < std::ssize(list)) return &list[static_cast<size_t>(index)];
    Log::Warning("No {} at index {}", what, index);
    return nullptr;
}

template <class List>
typename List::value_type ValueAt(const List& list, int index, std::string_view what) {
    const auto* element = ElementAt(list, index, what);
    return element ? *element : typename List::value_type{};
}

/// For a key that ought to be in the map: one that is not is logged.
template <class Map, class Key>
auto RequireInMap(Map& map, Key key, std::string_view what) {
    auto* found = FindInMap(map, key);
    if (!found) Log::Warning("No {} {}", what, static_cast<int>(key));
    return found;
}

}  // namespace q7
