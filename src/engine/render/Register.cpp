/*
 * Registers the drawing components under the names templates use. RegisterPresentation registers
 * these same twelve pairs and adds the UI and layout types.
 */
#include "engine/render/Register.h"

#include "engine/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Particles.h"

namespace engine {

// StartPresentation calls RegisterPresentation, not this, so a type added only here would not be
// registered by starting the presentation.
void RegisterRenderComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<SortingGroup>("SortingGroup");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<RawImage>("RawImage");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
