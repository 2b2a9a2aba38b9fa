#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <utility>

namespace engine {

// Values by key within a budget of weight (a count, or pixels): the least recently used go first
// once the budget is passed, but never the last one put.
template <class Key, class Value>
class LruCache final {
 public:
  explicit LruCache(std::size_t budget) : budget_(budget) {}

  // The value of `key`, now the most recently used; null when there is none.
  Value* find(const Key& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.end(), order_, it->second);
    return &it->second->value;
  }

  void put(const Key& key, Value value, std::size_t weight = 1) {
    order_.push_back({key, std::move(value), weight});
    index_[key] = std::prev(order_.end());
    used_ += weight;
    while (used_ > budget_ && order_.size() > 1) {
      used_ -= order_.front().weight;
      index_.erase(order_.front().key);
      order_.pop_front();
    }
  }

  void clear() {
    index_.clear();
    order_.clear();
    used_ = 0;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t weight;
  };

  std::size_t budget_;
  std::size_t used_ = 0;
  // Least recently used first.
  std::list<Entry> order_;
  std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
