/*
 * Binds the engine's canvas classes to string names in a ComponentRegistry, one Add call per
 * concrete type. The string is separate from the C++ type, so renaming a class leaves its
 * registered name alone until the literal is changed too.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/PointerListener.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/canvas/TouchArea.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/canvas/VerticalLayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// Templates refer to components by these strings, so changing one breaks the templates that use
// it. Graphic has no entry because its pure virtual Populate makes it abstract; its concrete kinds
// are added instead. CanvasOverlayCamera has none either: CanvasOverlayCamera::Ensure adds it from
// code.
void CanvasComponents::Register(ComponentRegistry& registry) {
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<CanvasRaycaster>("CanvasRaycaster");
    registry.Add<RectMask>("RectMask");
    registry.Add<UIImage>("UIImage");
    registry.Add<RawImage>("RawImage");
    registry.Add<UIText>("UIText");
    registry.Add<TouchArea>("TouchArea");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<GridLayoutGroup>("GridLayoutGroup");
    registry.Add<ContentSizeFitter>("ContentSizeFitter");
    registry.Add<PointerListener>("PointerListener");
    // Selectable has no include of its own above; its declaration arrives through one of the other
    // headers.
    registry.Add<Selectable>("Selectable");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<Slider>("Slider");
    registry.Add<ScrollRect>("ScrollRect");
}

} // namespace Engine
