/*
 * Assembles one large JSON text and turns it into live objects under a canvas. UiGalleryJson makes
 * the repeated parts first, the cards of the list, the cells of the grid and the optional overlay,
 * and then splices those strings into a fixed page of raw literals. BuildUiGallery parses the
 * result into a template and instantiates it. No state is kept between calls, so the text depends
 * on the two arguments alone, and equal arguments give equal text.
 */
#pragma once
// A busy screen of every drawing and UI feature, built from a template the way screens are:
// sliced panels and buttons, outlined and shadowed text, a slider-driven bar, a radial fill, a
// toggle, an input field, a masked horizontal list laid out by a layout group, a grid, a
// page-flip foreshortening, a sorting group, confetti and a tutorial cut-out over the button.
#include <string>

#include "engine/Json.h"
#include "engine/Template.h"

namespace test {

// The text is put together by plain concatenation, with nothing escaped, so whatever is spliced in
// has to be valid inside a JSON string already. Every raw literal here uses the bare delimiter and
// ends at the first closing parenthesis followed by a double quote; a label that ends in a
// parenthesis would therefore cut the literal short.
inline std::string UiGalleryJson(int listItems = 12, bool cutout = true) {
  std::string cards;
  // Eight names, shared by the cards and the grid. Both loops index with a remainder of 8, so a
  // name added or taken away means changing that 8 in both places.
  const char* icons[] = {"icon_hair", "icon_top", "icon_bottom", "icon_dress", "icon_shoes", "icon_hat", "icon_bag", "icon_necklace"};
  // With 12 items, cards 8 to 11 start over at icon_hair and use the first four icons again. A
  // count of zero or less skips the loop and leaves the content's child array empty, which is
  // still valid JSON.
  for (int i = 0; i < listItems; ++i) {
    // The comma goes in front of each card but the first, because JSON allows none after the last
    // element of an array.
    if (i) cards += ",";
    // The price follows from the index: 100 for card0, 125 for card1 and 375 for card11, so
    // neighbouring cards can be told apart by their text as well as by their icon. The icon and
    // the price turn raycastTarget off, which leaves the card's own image as the one to be hit, on
    // the object that carries the Button.
    cards += R"({"name":"card)" + std::to_string(i) + R"(","rect":{"size":[150,200]},"components":[
        {"type":"Image","sprite":"art/ui/card_item","imageType":"sliced"},{"type":"Button"}],
      "children":[
        {"name":"icon","rect":{"anchor":"top","pos":[0,-16],"size":[110,110]},"components":[{"type":"Image","sprite":"art/ui/)" +
             std::string(icons[i % 8]) + R"(","raycastTarget":false}]},
        {"name":"price","rect":{"anchor":"stretch-bottom","pos":[0,14],"size":[-20,44]},"components":[
          {"type":"Text","text":")" + std::to_string(100 + i * 25) + R"(","font":"Bold","fontSize":30,"alignment":"center","color":"#7a3e65","raycastTarget":false}]}]})";
  }
  std::string grid;
  // Eight cells fill two rows of the four columns set below. They need 4 x 80 + 3 x 10 = 350 by 2
  // x 52 + 8 = 112, which fits the grid's 360 by 120.
  for (int i = 0; i < 8; ++i) {
    if (i) grid += ",";
    // Starts three icons further on than the cards: g0 shows icon_dress, g4 shows icon_necklace
    // and g5 wraps round to icon_hair. The cells give no rect, since the layout group's cellSize
    // sets their size.
    grid += R"({"name":"g)" + std::to_string(i) + R"(","components":[{"type":"Image","sprite":"art/ui/)" + std::string(icons[(i + 3) % 8]) +
            R"("}]})";
  }
  // Carries its own leading comma, because it is spliced in right after confetti, the last fixed
  // child; without the cut-out it is empty and the array closes cleanly. The guide frames the Play
  // button: the panel's lower edge is at 215 - 340 / 2 = 45, a button edge 30 below that is at 15,
  // and half of its 120 height puts the centre at 75, the guide's y. At 300 by 140 around 280 by
  // 120, it leaves 10 units on each side. Moving the panel or the button means moving the guide
  // too.
  std::string overlay = cutout ? R"(,
    {"name":"guide","rect":{"pos":[0,75],"size":[300,140]},"components":[{"type":"Mask","showMaskGraphic":false},{"type":"Image"}],
     "children":[{"name":"dim","rect":{"size":[4000,4000]},"components":[{"type":"Image","color":"#1c0f2488","cutout":true}],
                  "children":[]}]})"
                               : "";
  // Paths such as bar/fillArea/fill or field/text begin with the name of the object that holds the
  // component, so renaming an object means changing its paths as well. The bar's label is fixed
  // text and has to be kept in step with the slider's 0.62 by hand. The doll lists front before
  // back but gives it the higher sortingOrder, so the order of the children alone would stack the
  // two the wrong way round. Twelve cards with their gaps take 12 x 150 + 11 x 16 = 1976 units in
  // a list 600 wide, so the viewport has something to clip.
  return R"({"name":"Gallery","rect":{"anchor":"stretch"},"children":[
    {"name":"background","rect":{"anchor":"stretch"},"components":[{"type":"Image","color":"#fbe9f0","raycastTarget":false}]},
    {"name":"coins","rect":{"anchor":"top","pos":[-170,-60],"size":[250,80]},"components":[{"type":"Image","sprite":"art/ui/counter_pill","imageType":"sliced"}],
     "children":[
       {"name":"icon","rect":{"anchor":"left","pos":[-14,0],"size":[84,84]},"components":[{"type":"Image","sprite":"art/ui/icon_coin"}]},
       {"name":"textCoin","rect":{"anchor":"stretch","offsetMin":[70,0],"offsetMax":[-20,0]},"components":[
         {"type":"Text","text":"12,500","font":"Bold","fontSize":36,"alignment":"center","color":"#ffffff","outline":{"color":"#7a3e65","width":3}}]}]},
    {"name":"stars","rect":{"anchor":"top","pos":[150,-60],"size":[250,80]},"components":[{"type":"Image","sprite":"art/ui/counter_pill","imageType":"sliced"}],
     "children":[
       {"name":"icon","rect":{"anchor":"left","pos":[-14,0],"size":[84,84]},"components":[{"type":"Image","sprite":"art/ui/icon_star"}]},
       {"name":"textStar","rect":{"anchor":"stretch","offsetMin":[70,0],"offsetMax":[-20,0]},"components":[
         {"type":"Text","text":"348","font":"Bold","fontSize":36,"alignment":"center","color":"#ffffff","outline":{"color":"#7a3e65","width":3}}]}]},
    {"name":"title","rect":{"anchor":"top","pos":[0,-130],"size":[680,80]},"components":[
      {"type":"Text","text":"Fashion Gallery","font":"Bold","fontSize":58,"alignment":"center","color":"#e0609a","shadow":{"color":"#7a3e6555","offset":[3,-4]}}]},
    {"name":"panel","rect":{"pos":[0,215],"size":[640,340]},"components":[{"type":"Image","sprite":"art/ui/panel","imageType":"sliced"}],
     "children":[
       {"name":"heading","rect":{"anchor":"stretch-top","pos":[0,-12],"size":[-60,60]},"components":[
         {"type":"Text","text":"Daily Gift","font":"Bold","fontSize":40,"alignment":"center","color":"#ffffff","outline":{"color":"#c2457e","width":3}}]},
       {"name":"body","rect":{"anchor":"stretch","offsetMin":[40,110],"offsetMax":[-40,-90]},"components":[
         {"type":"Text","text":"Dress Pinnet for the theme, win the battle and collect stars to decorate every room. Ünïcode ok","font":"Medium","fontSize":28,"alignment":"center","color":"#5a3d55","wrap":true}]},
       {"name":"buttonPlay","rect":{"anchor":"bottom","pos":[0,-30],"size":[280,120]},"components":[
         {"type":"Image","sprite":"art/ui/button_pink","imageType":"sliced"},{"type":"Button"}],
        "children":[{"name":"label","rect":{"anchor":"stretch","offsetMin":[0,12],"offsetMax":[0,0]},"components":[
          {"type":"Text","text":"Play","font":"Bold","fontSize":44,"alignment":"center","color":"#ffffff","outline":{"color":"#b03a70","width":3},"raycastTarget":false}]}]}]},
    {"name":"bar","rect":{"pos":[-80,-10],"size":[440,60]},"components":[{"type":"Image","sprite":"art/ui/progress_bg","imageType":"sliced"},
       {"type":"Slider","fillRect":"bar/fillArea/fill","value":0.62,"interactable":false}],
     "children":[{"name":"fillArea","rect":{"anchor":"stretch"},"children":[
       {"name":"fill","rect":{"anchor":"stretch"},"components":[{"type":"Image","sprite":"art/ui/progress_fill","imageType":"sliced"}]}]},
       {"name":"label","rect":{"anchor":"stretch"},"components":[{"type":"Text","text":"62%","font":"Bold","fontSize":30,"alignment":"center","color":"#ffffff","outline":{"color":"#00000066","width":2}}]}]},
    {"name":"timer","rect":{"pos":[250,-10],"size":[110,110]},"components":[{"type":"Image","sprite":"art/ui/button_round_grey"}],
     "children":[{"name":"fill","rect":{"anchor":"stretch"},"components":[{"type":"Image","sprite":"art/ui/button_round_pink","imageType":"filled","fillMethod":"radial360","fillOrigin":"top","fillAmount":0.7}]}]},
    {"name":"toggle","rect":{"pos":[-250,-120],"size":[136,80]},"components":[{"type":"Image","sprite":"art/ui/toggle_track_off"},
       {"type":"Toggle","graphic":"toggle/on","isOn":true}],
     "children":[{"name":"on","rect":{"anchor":"stretch"},"components":[{"type":"Image","sprite":"art/ui/toggle_track_on"}],
       "children":[{"name":"knob","rect":{"anchor":"right","pos":[-4,0],"size":[72,72]},"components":[{"type":"Image","sprite":"art/ui/toggle_knob"}]}]}]},
    {"name":"slider","rect":{"pos":[90,-120],"size":[380,40]},"components":[{"type":"Image","sprite":"art/ui/progress_bg","imageType":"sliced"},
       {"type":"Slider","fillRect":"slider/fill","handleRect":"slider/handleArea/handle","value":0.35}],
     "children":[{"name":"fill","rect":{"anchor":"stretch"},"components":[{"type":"Image","sprite":"art/ui/progress_fill_gold","imageType":"sliced"}]},
       {"name":"handleArea","rect":{"anchor":"stretch"},"children":[
         {"name":"handle","rect":{"size":[72,72]},"components":[{"type":"Image","sprite":"art/ui/slider_knob"}]}]}]},
    {"name":"field","rect":{"pos":[0,-215],"size":[520,84]},"components":[{"type":"Image","sprite":"art/ui/input_field","imageType":"sliced"},
       {"type":"InputField","textComponent":"field/text","placeholder":"field/hint","characterLimit":16}],
     "children":[
       {"name":"text","rect":{"anchor":"stretch","offsetMin":[28,0],"offsetMax":[-28,0]},"components":[{"type":"Text","fontSize":32,"font":"Medium","alignment":"left","color":"#3b2a4a"}]},
       {"name":"hint","rect":{"anchor":"stretch","offsetMin":[28,0],"offsetMax":[-28,0]},"components":[{"type":"Text","text":"Your name","fontSize":32,"font":"Regular","alignment":"left","color":"#3b2a4a88"}]}]},
    {"name":"list","rect":{"pos":[20,-400],"size":[600,240]},"components":[{"type":"Image","color":"#f6d8e4"},
       {"type":"ScrollRect","content":"list/viewport/content","viewport":"list/viewport","vertical":false}],
     "children":[{"name":"viewport","rect":{"anchor":"stretch"},"components":[{"type":"RectMask2D"}],
       "children":[{"name":"content","rect":{"anchor":"stretch-left","pivot":[0,0.5],"size":[0,0]},"components":[
         {"type":"HorizontalLayoutGroup","padding":[16,16,20,20],"spacing":16,"childControlWidth":false,"childControlHeight":false,"childForceExpandWidth":false,"childForceExpandHeight":false,"childAlignment":"left"},
         {"type":"ContentSizeFitter","horizontalFit":"preferred"}],
         "children":[)" + cards + R"(]}]}]},
    {"name":"grid","rect":{"pos":[170,-580],"size":[360,120]},"components":[
       {"type":"GridLayoutGroup","cellSize":[80,52],"spacing":[10,8],"constraint":"fixedColumnCount","constraintCount":4,"childAlignment":"center"}],
     "children":[)" + grid + R"(]},
    {"name":"page","rect":{"pos":[-270,-580],"size":[110,110]},"components":[{"type":"Image","sprite":"art/ui/card_item","imageType":"sliced"}],
     "children":[{"name":"face","rect":{"anchor":"stretch","offsetMin":[12,12],"offsetMax":[-12,-12]},"components":[{"type":"Image","sprite":"art/ui/icon_crown","preserveAspect":true}]}]},
    {"name":"doll","rect":{"pos":[-110,-580],"size":[140,120]},"components":[{"type":"SortingGroup","sortingOrder":0}],
     "children":[
       {"name":"front","rect":{"pos":[20,-10],"size":[80,80]},"components":[{"type":"Image","color":"#f7a8c4","sortingOrder":2}]},
       {"name":"back","rect":{"pos":[-20,10],"size":[80,80]},"components":[{"type":"Image","color":"#8ecae6","sortingOrder":1}]}]},
    {"name":"confetti","rect":{"anchor":"top","pos":[0,-120],"size":[10,10]},"components":[{"type":"ParticleSystem","duration":0.2,
       "bursts":[[0,70]],"startLifetime":[2.5,3],"startSpeed":[300,700],"spread":150,"direction":[0,-1],"gravity":[0,-500],"drag":0.6,
       "startSize":[18,30],"startRotation":[0,360],"angularVelocity":[-300,300],
       "sprites":["art/ui/confetti_rect","art/ui/confetti_circle","art/ui/confetti_heart","art/ui/confetti_star","art/ui/confetti_ribbon","art/ui/confetti_triangle"],
       "colorOverLifetime":["#ffffffff","#ffffffff","#ffffff00"]}]})" +
         overlay + R"(
  ]})";
}

// Returns what Instantiate gives for the root, the object named Gallery. The defaults repeat those
// of UiGalleryJson and should change together with them, or the text and the built screen will
// differ for a caller that passes no arguments.
inline engine::GameObject* BuildUiGallery(engine::GameObject* canvas, int listItems = 12, bool cutout = true) {
  engine::Template t;
  // The template lives on the stack for this one call and is built again each time, so two
  // galleries can differ in their list length or overlay.
  t.path = "test/UiGallery";
  t.root = engine::Json::parse(UiGalleryJson(listItems, cutout));
  return engine::Instantiate(t, canvas);
}

}  // namespace test
