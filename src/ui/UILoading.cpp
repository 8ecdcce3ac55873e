/*
 * Runs two independent routines over one curtain: Loading awaits the queued tasks and fills the
 * bar after each, while Entrance prepares the scenery and brings it in. Run starts both, so the
 * tasks never wait for the scenery; code that needs it in place has to ask Entered(). Tasks must
 * be queued before Run, because Loading takes their count once and empties the list at the end.
 */
#include "ui/UILoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"

namespace pinnet {

void UILoading::Deserialize(engine::PropertyReader& props) {
  // Written as a negated comparison so that NaN is refused too. At 0 or below, Filling would never
  // reach its mark and the run would hang.
  if (props.Read("referenceSpeed", referenceSpeed) && !(referenceSpeed > 0)) {
    props.Fail("referenceSpeed", "must be above 0; 1 is used");
    referenceSpeed = 1;
  }
  if (props.Read("backdropSeconds", backdropSeconds) && !(backdropSeconds >= 0)) {
    props.Fail("backdropSeconds", "must be 0 or more; 0.75 is used");
    backdropSeconds = 0.75f;
  }
}

void UILoading::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  // The transition's curtain shows no progress.
  bind.Optional(progressBar, "progressBar");
  bind.Optional(textProcess, "textProcess");
  bind.Optional(scenery, "scenery");
  if (engine::GameObject* c = context.get()) animator = c->GetComponent<engine::Animator>();
}

void UILoading::OnDestroy() {
  // The curtain can be destroyed while Entrance still waits for pictures, so the preparation is
  // ended here as well.
  if (engine::GameObject* node = scenery.get()) engine::DrawList::EndPrepare(node);
  UILayer::OnDestroy();
}

UILoading* UILoading::AddTask(engine::Routine task) {
  // Loading holds a reference into the vector while it awaits a task; a push_back then could
  // reallocate the storage under it.
  if (IsRunning()) {
    engine::Log::Error("a task was added to " + gameObject()->name() + " during its run; it is not run");
    return this;
  }
  enumerators.push_back(std::move(task));
  return this;
}

bool UILoading::IsRunning() const { return engine::Routines::IsRunning(routine_); }

void UILoading::Run(std::function<void()> loaded) {
  UILayer::Show();
  process_ = 0;
  ShowProcess(0);
  routine_ = StartRoutine(Loading(std::move(loaded)));
  if (scenery) {
    entered_ = false;
    StartRoutine(Entrance());
  }
}

engine::Routine UILoading::Entrance() {
  // The first frame draws only the backdrop, so it comes at once on a cold start.
  co_await engine::NextFrame();
  if (engine::GameObject* node = scenery.get()) engine::DrawList::Prepare(node);
  // Without drawing (a quick scenario run) nothing is made ahead: no use waiting.
  const float until = engine::Time::unscaledTime + (engine::App::Options().noDraw ? 0 : backdropSeconds);
  co_await engine::Until([until] { return engine::DrawList::Prepared() || engine::Time::unscaledTime >= until; });
  if (engine::GameObject* node = scenery.get()) engine::DrawList::EndPrepare(node);
  // Looked up afresh on each call, because the scenery may be destroyed during the wait; a missing
  // group ends the wait instead of blocking it.
  auto group = [this] { return scenery ? scenery->GetComponent<engine::CanvasGroup>() : nullptr; };
  engine::Animator* a = animator.get();
  if (!a || !a->Play(kShowState)) {
    if (engine::CanvasGroup* g = group()) g->alpha = 1;  // no entrance to play: in at once
  }
  // While it fades in, its frames blend the whole scenery: work ahead waits until it is opaque.
  co_await engine::Until([group] {
    engine::CanvasGroup* g = group();
    return !g || g->alpha >= 1;
  });
  entered_ = true;
}

engine::Routine UILoading::OnBeginLoad() { co_await engine::NextFrame(); }

engine::Routine UILoading::OnAfterLoad() { co_await engine::NextFrame(); }

engine::Routine UILoading::Loading(std::function<void()> loaded) {
  co_await OnBeginLoad();
  if (enumerators.empty()) {
    co_await Filling(1);
  } else {
    const size_t total = enumerators.size();
    // The next task starts only once the bar has reached the mark of the one before. With 4 tasks
    // the marks are 0.25, 0.5, 0.75 and 1, so at speed 1 even instant tasks take about a second.
    for (size_t i = 0; i < total; ++i) {
      engine::Routine& task = enumerators[i];
      co_await task;
      co_await Filling(static_cast<float>(i + 1) / static_cast<float>(total));
    }
  }
  enumerators.clear();
  if (loaded) loaded();
  co_await OnAfterLoad();
}

// Adds each frame's share until the mark is passed, then sets process_ back to the mark so that
// overshoot does not add up: from 0.45, a step of 0.1 gives 0.55, which becomes 0.5. While game
// time stands still the step is 0 and the loop just waits.
engine::Routine UILoading::Filling(float amount) {
  while (process_ < amount) {
    process_ += engine::Time::deltaTime * referenceSpeed;
    ShowProcess(process_);
    co_await engine::NextFrame();
  }
  process_ = amount;
}

void UILoading::ShowProcess(float shown) {
  float value = std::clamp(shown, 0.0f, 1.0f);
  if (engine::Image* bar = progressBar.get()) bar->fillAmount = value;
  // Rounded down, so 0.999 still reads 99% and 100% appears only with a full bar.
  if (engine::Text* text = textProcess.get()) text->SetText(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
}

}  // namespace pinnet
