// A dictionary of saved records keyed by id text ("15", "1500") that keeps insertion order, so a
// save file lists its entries in the order the game added them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

template <class T>
class OrderedDict {
 public:
  using Entry = std::pair<std::string, T>;

  T* Find(std::string_view key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const T* Find(std::string_view key) const { return const_cast<OrderedDict*>(this)->Find(key); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Stores `value` under `key`, replacing a stored one in its place.
  T& Set(std::string key, T value) {
    if (T* existing = Find(key)) return *existing = std::move(value);
    entries_.emplace_back(std::move(key), std::move(value));
    return entries_.back().second;
  }
  bool Remove(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
