// Weak handles: every stored reference to an object or component reads as empty once it is
// destroyed, and using an empty one is a reported error rather than undefined behaviour.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

class Object;

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Anchor {
  Object* object = nullptr;
  std::string lastPath;  ///< Path of the object when it died, for error messages.
};

/// Thrown when an empty handle is used; the engine catches it around every hook and logs it.
class EmptyHandleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowEmptyHandle(const Anchor* anchor);

/// Base of everything a handle can point at (objects and components).
class Object {
 public:
  Object() : anchor_(std::make_shared<Anchor>()) { anchor_->object = this; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { anchor_->object = nullptr; }

  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
  /// Slash-separated path from the scene root, for messages.
  virtual std::string Path() const = 0;

 protected:
  friend class World;
  /// Called by the world when the object really goes away.
  void ClearAnchor() {
    anchor_->lastPath = Path();
    anchor_->object = nullptr;
  }

 private:
  std::shared_ptr<Anchor> anchor_;
};

/// A weak handle to an Object subclass (or to an interface that such a subclass implements).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
    if (!other.get()) anchor_ = other.anchor();
  }

  void Reset(T* p = nullptr) {
    if (!p) {
      anchor_.reset();
      return;
    }
    if constexpr (std::is_base_of_v<Object, T>) {
      anchor_ = static_cast<const Object*>(p)->anchor();
    } else {
      anchor_ = dynamic_cast<const Object&>(*p).anchor();
    }
  }

  /// The target, or nullptr when empty or destroyed.
  T* get() const {
    if (!anchor_ || !anchor_->object) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(anchor_->object);
    } else {
      return dynamic_cast<T*>(anchor_->object);
    }
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) ThrowEmptyHandle(anchor_.get());
    return *p;
  }
  /// True when the handle once pointed at something that has since been destroyed.
  bool IsDestroyed() const { return anchor_ && !anchor_->object; }
  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  std::shared_ptr<Anchor> anchor_;
};

}  // namespace eng
