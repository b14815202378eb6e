/*
 * Places a clip from the library on the stage, fills in its texts and gives its two buttons one
 * shared answer. The caller's callback sits behind a shared pointer because both click listeners
 * need it, and the sheet itself is held weakly, so the listeners do not keep it alive. Whichever
 * button comes first takes the sheet off the stage, and that removal is what silences the other.
 */
#include "host/stand_in_dialog.h"

#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/library.h"

namespace brimlo {

namespace {

// A field that the clip does not contain is skipped.
void write(MovieClip& sheet, std::string_view field, const std::string& text) {
    if (auto* found = sheet.find<TextField>(field))
        found->setText(text);
}

} // namespace

void showStandInDialog(const Owner& owner, std::string_view clipName, std::string instanceName, Point at,
                       const StandInTexts& texts, std::function<void(bool accepted)> answered) {
    Stage& stage = runtime().stage();
    auto& sheet = runtime().library().place(stage, clipName, std::move(instanceName));
    sheet.setPosition(at);
    write(sheet, "badge", texts.badge);
    write(sheet, "title", texts.title);
    write(sheet, "body", texts.body);
    write(sheet, "btnAccept.txt", texts.accept);
    write(sheet, "btnRefuse.txt", texts.refuse);
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(answered));
    std::weak_ptr<DisplayObject> shown = share(sheet);
    for (const bool accepted : {true, false}) {
        auto& button = sheet.child<Sprite>(accepted ? "btnAccept" : "btnRefuse");
        button.setHandCursor(true);
        button.addListener(PointerEvent::CLICK, {&owner, [answer, shown, accepted] {
                                                     auto sheetShown = shown.lock();
                                                     // A sheet that is gone or off the stage has been
                                                     // answered or cleared away.
                                                     if (!sheetShown || !sheetShown->parent())
                                                         return;
                                                     // Removal precedes the answer, so the callback may
                                                     // put up another sheet under the same name.
                                                     sheetShown->removeFromParent();
                                                     (*answer)(accepted);
                                                 }});
    }
}

} // namespace brimlo
