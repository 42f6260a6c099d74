/*
 * Swaps a label's text, an image's picture or a rig's skin when `InterfaceHub::updateHUD` is
 * raised. The base class's `start` checks for the target component, shows the current variant once
 * and then subscribes, while the derived classes supply the check and the swap. The order matters:
 * `showVariant` fetches its component with `require`, so `hasTarget` is asked first.
 */
#include "game/foundation/ui/language_extensions.h"

#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/foundation/ui/language.h"

namespace game {

const Registered<MyTextLanguageExtension> registeredText{"MyTextLanguageExtension"};
const Registered<MyImageLanguageExtension> registeredImage{"MyImageLanguageExtension"};
const Registered<MyOssoLanguageExtension> registeredRig{"MyOssoLanguageExtension"};

void LanguageExtension::describe(Schema& schema) {
    schema.handler("changeLanguage", this, &LanguageExtension::changeLanguage);
}

void LanguageExtension::start() {
    if (!hasTarget()) {
        // Leaving here skips the subscription too, so an object without a target never reacts to a
        // change of language.
        setEnabled(false);
        return;
    }
    updateUI();
    InterfaceHub::updateHUD.add(this, &LanguageExtension::updateUI);
}

void LanguageExtension::onDestroy() {
    // The event is static and outlives this object, so the subscription has to be taken back here.
    InterfaceHub::updateHUD.remove(this, &LanguageExtension::updateUI);
}

void LanguageExtension::updateUI() {
    showVariant(GameBean::isEnglish());
}

void LanguageExtension::changeLanguage() {
    isChinses = !isChinses;
    showVariant(!isChinses);
}

void MyTextLanguageExtension::describe(Schema& schema) {
    LanguageExtension::describe(schema);
    schema.option("str_cn", str_cn);
    schema.option("str_en", str_en);
    schema.option("isUpdate", isUpdate);
}

std::string MyTextLanguageExtension::getStr() const {
    return localized(str_cn, str_en);
}

void MyTextLanguageExtension::start() {
    // With `isUpdate` false there is neither a first text nor a subscription, so the label keeps
    // its own text and `getStr` still picks the right pattern.
    if (isUpdate)
        LanguageExtension::start();
}

bool MyTextLanguageExtension::hasTarget() const {
    return object().get<Label>() != nullptr;
}

void MyTextLanguageExtension::showVariant(bool english) {
    object().require<Label>().setText(english ? str_en : str_cn);
}

void MyImageLanguageExtension::describe(Schema& schema) {
    LanguageExtension::describe(schema);
    schema.field("spx_cn", spx_cn);
    schema.field("spx_en", spx_en);
}

bool MyImageLanguageExtension::hasTarget() const {
    return object().get<Image>() != nullptr;
}

void MyImageLanguageExtension::showVariant(bool english) {
    auto& image = object().require<Image>();
    image.setSprite(english ? spx_en : spx_cn);
    // Comes after the new sprite, because the size is taken from the picture and the two may
    // differ.
    image.setNativeSize();
}

void MyOssoLanguageExtension::describe(Schema& schema) {
    LanguageExtension::describe(schema);
    schema.option("skin_cn", skin_cn);
    schema.option("skin_en", skin_en);
}

bool MyOssoLanguageExtension::hasTarget() const {
    return object().get<Animator>() != nullptr;
}

void MyOssoLanguageExtension::showVariant(bool english) {
    auto& rig = object().require<Animator>();
    rig.setSkin(english ? skin_en : skin_cn);
    rig.stop();
    rig.play("animation", true);
}

} // namespace game
