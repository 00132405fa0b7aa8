// Events of the event bus: an ordered list of subscribers without duplicates, each bound to the
// object that owns it, published over a snapshot so handlers may subscribe or leave meanwhile.
#pragma once

#include "engine/core/handle.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

/// For subscribers that are not scene objects (the save manager): their subscriptions end
/// when they do.
class EventOwner {
 public:
  std::weak_ptr<const int> lifetime() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

namespace detail {

/// Subscribers taking `Args`; two are the same when they name one method of one object.
template <class... Args>
class HandlerList {
 public:
  struct Handler {
    const void* object = nullptr;
    std::string method;  ///< The member pointer's bytes and type: the method's identity.
    std::function<bool()> alive;
    std::function<void(Args...)> call;
  };

  template <class C, class M>
  static Handler Make(C* owner, M method) {
    Handler h;
    h.object = owner;
    h.method.assign(reinterpret_cast<const char*>(&method), sizeof(M));
    h.method += typeid(M).name();
    if constexpr (std::is_base_of_v<eng::Object, C>) {
      std::weak_ptr<eng::Anchor> anchor = static_cast<const eng::Object*>(owner)->anchor();
      h.alive = [anchor] {
        auto a = anchor.lock();
        return a && a->object;
      };
    } else {
      static_assert(std::is_base_of_v<EventOwner, C>, "a subscriber is a scene object or an EventOwner");
      h.alive = [life = static_cast<const EventOwner*>(owner)->lifetime()] { return !life.expired(); };
    }
    h.call = [owner, method](Args... a) { (owner->*method)(a...); };
    return h;
  }

  void Add(Handler h) {
    exists_ = true;
    Prune();
    for (auto& e : list_)
      if (e->object == h.object && e->method == h.method) return;
    list_.push_back(std::make_shared<const Handler>(std::move(h)));
  }
  void Remove(const void* object, const std::string& method) {
    for (auto it = list_.begin(); it != list_.end(); ++it)
      if ((*it)->object == object && (*it)->method == method) {
        list_.erase(it);
        return;
      }
  }
  template <class... A>
  void Publish(A&&... a) {
    if (!exists_) return;
    const auto snapshot = list_;
    bool dead = false;
    for (auto& h : snapshot) {
      // A subscriber destroyed by an earlier handler of this publication is skipped too.
      if (!h->alive()) {
        dead = true;
        continue;
      }
      h->call(a...);
    }
    if (dead) Prune();
  }
  void Clear() { list_.clear(); }
  bool exists() const { return exists_; }
  size_t size() const { return list_.size(); }

 private:
  void Prune() {
    std::erase_if(list_, [](auto& h) { return !h->alive(); });
  }
  bool exists_ = false;  ///< The list is made at the first subscription.
  std::vector<std::shared_ptr<const Handler>> list_;
};

}  // namespace detail

/// An event without payload. Every event class derives from it, directly or through EventBaseArg.
class EventBase {
 public:
  virtual ~EventBase() = default;

  template <class C>
  void Subscribe(C* owner, void (C::*method)()) {
    actions_.Add(decltype(actions_)::Make(owner, method));
  }
  template <class C>
  void UnSubscribe(C* owner, void (C::*method)()) {
    actions_.Remove(owner, decltype(actions_)::Make(owner, method).method);
  }
  void Publish() { actions_.Publish(); }
  virtual void ClearAll() { actions_.Clear(); }
  virtual size_t SubscriberCount() const { return actions_.size(); }
  /// Whether any subscription ever made the list.
  virtual bool HasList() const { return actions_.exists(); }

  bool KeepOnLevelChanging = false;

 private:
  detail::HandlerList<> actions_;
};

/// An event with one payload of type T; the plain list of its base stays empty.
template <class T>
class EventBaseArg : public EventBase {
 public:
  template <class C, class A>
  void Subscribe(C* owner, void (C::*method)(A)) {
    static_assert(std::is_convertible_v<const T&, A>, "the handler must take the payload");
    actions_.Add(decltype(actions_)::Make(owner, method));
  }
  template <class C, class A>
  void UnSubscribe(C* owner, void (C::*method)(A)) {
    actions_.Remove(owner, decltype(actions_)::Make(owner, method).method);
  }
  void Publish(const T& payload) { actions_.Publish(payload); }
  void ClearAll() override {
    EventBase::ClearAll();
    actions_.Clear();
  }
  size_t SubscriberCount() const override { return actions_.size(); }
  bool HasList() const override { return actions_.exists(); }

 private:
  detail::HandlerList<const T&> actions_;
};

}  // namespace game
