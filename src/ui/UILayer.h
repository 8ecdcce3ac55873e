#pragma once
// The base of every screen and pop-up. A layer lives under the root canvas, in the drawing group
// of its Order; its visible content (`context`) is switched on by Show and off by Hide, while
// the layer object itself stays active so its routines keep running. Each class states its
// settings: whether the back key and a tap on the screen fade may close it, whether the fade
// sits behind it, and whether hiding destroys it (a fresh instance on the next visit).
#include <functional>

#include "engine/Object.h"

namespace pinnet {

class UILayer : public engine::Component {
 public:
  // Runs once, when the layer is next hidden; then cleared.
  std::function<void()> onHideEvent;
  // The visible content, the child node named "context"; may be absent (a layer without a look
  // of its own).
  engine::Ref<engine::GameObject> context;

  // The drawing group: 0 screens, 1 pop-ups, 2 reward and tutorial overlays, 3 curtains.
  virtual int Order() const { return 0; }
  // True: neither the back key nor a tap on the screen fade closes it; it closes itself.
  virtual bool UseManualHide() const = 0;
  // True: the screen fade dims what lies behind it while it is the topmost such layer.
  virtual bool UseFadeScreen() const = 0;
  // True: hiding destroys it and takes it out of the registry.
  virtual bool DestroyOnHide() const = 0;

  // Stores `hideCallback` (replacing an earlier one), then shows.
  virtual void Show(std::function<void()> hideCallback);
  virtual void Show();
  virtual void Hide();
  // Builds the layer out of sight while another covers it: the content is switched on but
  // neither drawn nor tapped, and its pictures are made over the next frames, so that Show
  // opens it without a long frame (switching the content off and on again, so it opens as
  // from hidden). Subclasses that fill the content on Show fill it here too, then call the base.
  virtual void Prepare();
  // Whether every picture of the layers being prepared is made.
  static bool Prepared();

  // Content switched on and in sight (for a layer without content: shown and not hidden since).
  bool IsActive() const;
  // Kept for the callers that ask whether a layer is up.
  bool IsShown() const { return IsActive(); }
  template <class T>
  bool IsType() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }

  // The creation step: registers the layer and switches its content off. Subclasses that
  // override it call the base first.
  void Awake() override;
  void OnDestroy() override;

 private:
  void EndPrepare();
  bool shown_ = false;
  bool preparing_ = false;
};

}  // namespace pinnet
