#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_master_dto.h"

namespace tunora {

class BasePage;
class EventPage;
class EventSubPage;

/// What the event top scene does for one kind of event: the request of its record, and the filling of its page. A
/// kind's folder registers its own, so that the scene knows no kind's page:
///   const EventTopKind::Registration ITEM_TOP{EventMasterDTO::Types::ITEM, [] { return std::make_unique<ItemTop>();
///   }};
/// A kind that has none (missions, tickets, kinds not built) has no top page, and the scene goes home.
class EventTopKind {
 public:
  using Make = std::function<std::unique_ptr<EventTopKind>()>;
  class Registration {
   public:
    Registration(EventMasterDTO::Types type, Make make);
  };
  /// A new one for each preparation, or none.
  static std::unique_ptr<EventTopKind> Create(EventMasterDTO::Types type);

  virtual ~EventTopKind() = default;

  /// Requests the kind's record and keeps it; tells the scene its status and playing story, and adds the names of
  /// the packs that its page shows (EventPage::AddAsset). A failed request never comes back.
  virtual Task Request(EventPage& scene) = 0;
  /// Whether the request was answered: after a failure that the player did not retry, the scene stops.
  virtual bool HasRecord() const = 0;
  /// Hands the record to the page that the scene made of the kind's template.
  virtual Task HandOver(EventPage& scene, Ref<BasePage> page) = 0;
  /// On the first visit of an open event without a playing story. Kinds that open nothing leave it.
  virtual void OpenInformation(const Ref<BasePage>& /*page*/) {}
  virtual void SceneIn(EventPage& /*scene*/, const Ref<BasePage>& /*page*/, bool /*isInfoShown*/) {}
  virtual void SceneOut(const Ref<BasePage>& /*page*/) {}
  /// The series lays its header out as pattern A, the others as C.
  virtual bool UsesHeaderPatternA() const { return false; }
};

/// The same for the event sub scene: the kind's request and its sub pages.
class EventSubKind {
 public:
  using Make = std::function<std::unique_ptr<EventSubKind>()>;
  class Registration {
   public:
    Registration(EventMasterDTO::Types type, Make make);
  };
  static std::unique_ptr<EventSubKind> Create(EventMasterDTO::Types type);

  virtual ~EventSubKind() = default;

  /// Requests the record, gathers the sub page's data and packs, makes the manager (EventSubPage::CreateManager),
  /// lets it fill the header and sets the title (EventSubPage::SetTitle). The scene preloads between the two halves:
  /// Gather adds packs, Build makes the manager once they are in.
  virtual Task Gather(EventSubPage& scene, EventProxy::EventSubPage page) = 0;
  virtual bool HasRecord() const = 0;
  virtual Task Build(EventSubPage& scene, EventProxy::EventSubPage page) = 0;
  /// Builds and shows the sub page; `done` fades the scene in.
  virtual void Show(EventSubPage& scene, EventProxy::EventSubPage page, Action<> done) = 0;
  /// None leaves the scene's own back: a fade and a return to the caller.
  virtual Action<> Back(EventSubPage& /*scene*/) { return {}; }
};

}  // namespace tunora
