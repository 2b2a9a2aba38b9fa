#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A scoped tie to a Signal: the listener owns it, and its destruction unties the slot, so a freed
// listener is never called. Movable, not copyable.
class Connection final {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> list, std::function<void(const std::shared_ptr<void>&)> drop)
      : list_(std::move(list)), drop_(std::move(drop)) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept { *this = std::move(other); }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      disconnect();
      list_ = std::move(other.list_);
      drop_ = std::move(other.drop_);
      other.drop_ = nullptr;
    }
    return *this;
  }
  ~Connection() { disconnect(); }

  void disconnect() {
    if (drop_) {
      if (auto list = list_.lock()) drop_(list);
    }
    drop_ = nullptr;
    list_.reset();
  }
  bool connected() const { return drop_ != nullptr && !list_.expired(); }

 private:
  std::weak_ptr<void> list_;
  std::function<void(const std::shared_ptr<void>&)> drop_;
};

// A named notification with typed arguments. Slots may connect or disconnect during an emit:
// a slot untied mid-emit is not called, a slot tied mid-emit waits for the next emit.
template <class... Args>
class Signal final {
 public:
  using Slot = std::function<void(Args...)>;

  Signal() : slots_(std::make_shared<List>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Connection connect(Slot slot) {
    const std::uint64_t id = ++slots_->next_id;
    slots_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(slot), true}));
    return Connection(std::static_pointer_cast<void>(slots_), [id](const std::shared_ptr<void>& p) {
      auto& list = *std::static_pointer_cast<List>(p);
      for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
        if ((*it)->id == id) {
          (*it)->alive = false;
          list.entries.erase(it);
          return;
        }
      }
    });
  }

  void emit(Args... args) const {
    if (slots_->entries.empty()) return;
    const auto snapshot = slots_->entries;
    for (const auto& entry : snapshot) {
      if (entry->alive) entry->slot(args...);
    }
  }

  std::size_t connection_count() const { return slots_->entries.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    Slot slot;
    bool alive;
  };
  struct List {
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t next_id = 0;
  };
  std::shared_ptr<List> slots_;
};

}  // namespace engine
