#pragma once
// A full-screen curtain that runs tasks one after another behind a progress bar, then calls its
// caller back. The bar moves at a steady speed to the next mark (1/N, 2/N, ... 1 with N tasks)
// after each task, on game time, so a full-screen ad that pauses the game holds it. The caller
// hides the curtain; each run uses a fresh one.
// The first frame of a run shows the backdrop and its label at once; the rest of the look (the
// scenery) is made out of sight over the next frames and then enters with the "Show" state of
// the content's animator, so a cold start shows something right away and nothing pops in.
#include <functional>
#include <vector>

#include "engine/Routine.h"
#include "ui/UILayer.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace pinnet {

class UILoading : public UILayer {
 public:
  // The tasks still to run, in order; empty once a run is over.
  std::vector<engine::Routine> enumerators;
  // Units of progress (1 = the full bar) per second of game time; above 0.
  float referenceSpeed = 1.0f;
  // Shows the progress as its fill amount; may be absent.
  engine::Ref<engine::Image> progressBar;
  // Shows the progress in per cent; may be absent.
  engine::Ref<engine::Text> textProcess;
  // On the content node; may be absent.
  engine::Ref<engine::Animator> animator;
  // Everything but the backdrop and its label; may be absent (the transition's curtain).
  engine::Ref<engine::GameObject> scenery;
  // The longest the backdrop shows alone while the scenery's pictures are made (seconds of real
  // time); past it the scenery enters all the same, what is missing made in that frame.
  float backdropSeconds = 0.75f;
  static constexpr const char* kShowState = "Show";

  int Order() const override { return 3; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return true; }

  float Process() const { return process_; }

  // Adds a task to run; returns this screen, so calls can be chained. Not during a run.
  UILoading* AddTask(engine::Routine task);
  // Shows the curtain and runs the tasks; `loaded` (may be none) runs once all are done and the
  // bar is full.
  void Run(std::function<void()> loaded);
  bool IsRunning() const;
  // Whether the scenery is in sight and faded in (true when there is none).
  bool Entered() const { return entered_; }

  void Awake() override;
  void OnDestroy() override;
  void Deserialize(engine::PropertyReader& props) override;

 protected:
  // Run before the tasks; the base waits a frame.
  virtual engine::Routine OnBeginLoad();
  // Run after the caller's callback; the base waits a frame.
  virtual engine::Routine OnAfterLoad();

 private:
  engine::Routine Loading(std::function<void()> loaded);
  engine::Routine Filling(float amount);
  engine::Routine Entrance();
  void ShowProcess(float shown);
  float process_ = 0;
  bool entered_ = true;
  engine::RoutineHandle routine_{};
};

}  // namespace pinnet
