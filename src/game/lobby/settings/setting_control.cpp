/*
 * Runs the settings panel, whose choices live in the shared player data and not in the panel
 * itself. A change of language, sound or music first writes the shared value, then redraws from
 * it, and then saves the game. The main, contact and about pages share one panel, and showPage
 * lets one of them be seen at a time. Start-up wires the language toggles and draws the current
 * state, while each later showing only returns to the main page and reads the remote switches
 * again. The remaining buttons hand over to the host platform.
 */
#include "game/lobby/settings/setting_control.h"

#include "game/foundation/audio/music_control.h"
#include "game/foundation/host/kv_platform.h"
#include "game/foundation/host/sdk_contorl.h"
#include "game/foundation/player/game_bean.h"
#include "game/foundation/ui/interface_hub.h"
#include "game/lobby/map/lobby_control.h"

namespace game {
namespace {

const Registered<SettingControl> registered{"SettingControl"};

constexpr Color captionOutline{0.29F, 0.165F, 0.11F, 1};

void click() {
    MusicControl::playSound(SoundName::ui_click);
}

} // namespace

void SettingControl::describe(Schema& schema) {
    schema.field("to_chinese", to_chinese);
    schema.field("to_english", to_english);
    schema.field("t_chineseName", t_chineseName);
    schema.field("t_englishName", t_englishName);
    schema.field("color_select", color_select);
    schema.field("color_unselect", color_unselect);
    schema.field("i_iconSound", i_iconSound);
    schema.field("i_iconSoundClose", i_iconSoundClose);
    schema.field("i_iconMusice", i_iconMusice);
    schema.field("i_iconMusiceClose", i_iconMusiceClose);
    schema.field("t_gameVersion", t_gameVersion);
    schema.field("p_backSetting", p_backSetting);
    schema.field("p_backContact", p_backContact);
    schema.field("p_guanyu", p_guanyu);
    schema.field("b_about", b_about);
    schema.field("b_share", b_share);
    schema.handler("changeSound", this, &SettingControl::changeSound);
    schema.handler("changeMusic", this, &SettingControl::changeMusic);
    schema.handler("closeSetting", this, &SettingControl::closeSetting);
    schema.handler("showContact", this, &SettingControl::showContact);
    // Contact and about close through the same method, since both lead back to the main page.
    schema.handler("closeContact", this, &SettingControl::backToMainPage);
    schema.handler("showAboutPage", this, &SettingControl::showAboutPage);
    schema.handler("closeAbout", this, &SettingControl::backToMainPage);
    schema.handler("showAbout", this, &SettingControl::showAbout);
    schema.handler("click_share", this, &SettingControl::click_share);
    schema.handler("click_openGongzhonghao", this, &SettingControl::click_openGongzhonghao);
    schema.handler("click_QQ", this, &SettingControl::click_QQ);
    schema.handler("click_tel", this, &SettingControl::click_tel);
    schema.handler("click_email", this, &SettingControl::click_email);
}

void SettingControl::onShow() {
    // A panel that was closed on the contact or about page opens on the main page the next time.
    showPage(*p_backSetting);
    // The switches are read at each showing, so a changed value takes effect the next time the
    // panel opens.
    b_about->setActive(KVPlatform::getSwichState(RemoteSwitch::support));
    b_share->setActive(KVPlatform::getSwichState(RemoteSwitch::share));
}

// Draws everything from the stored choices. The language must be drawn here too, because the
// captions get their colours and outline only in styleLanguage.
void SettingControl::initSetting() {
    to_chinese->changed.add(this, &SettingControl::clickChineseTab);
    to_english->changed.add(this, &SettingControl::clickEnglishTab);
    setToggles();
    showAudioIcons();
    changeLanguage();
}

void SettingControl::clickChineseTab(bool check) {
    chooseLanguage(Language::chinese, check);
}

void SettingControl::clickEnglishTab(bool check) {
    chooseLanguage(Language::english, check);
}

// Handles both directions of a toggle. With English current, a tap on Chinese arrives with check
// true: the language changes, is saved and clicks, and setToggles then switches English off. A tap
// on English itself arrives with check false, skips the block, and setToggles switches it on
// again. Comparing with the current language also keeps a toggle that is merely being set to match
// from saving or clicking.
void SettingControl::chooseLanguage(Language language, bool check) {
    if (check && GameBean::gameLanguage != language) {
        GameBean::gameLanguage = language;
        changeLanguage();
        GameBean::saveGameData();
        click();
    }
    // Exactly one is on, so that a tap on the other always switches that on.
    setToggles();
}

void SettingControl::setToggles() {
    to_chinese->setOn(!GameBean::isEnglish());
    to_english->setOn(GameBean::isEnglish());
}

// Expects the language to be set already, as the styles are chosen from it. Other parts of the
// interface follow through the hub at the end.
void SettingControl::changeLanguage() {
    styleLanguage(*to_chinese, *t_chineseName, !GameBean::isEnglish());
    styleLanguage(*to_english, *t_englishName, GameBean::isEnglish());
    t_gameVersion->setText(std::string("当前游戏版本:  ") + KVPlatform::GetVersionName());
    InterfaceHub::updateUI();
}

// The outline keeps its colour and is hidden by an alpha of 0, so choosing the language again only
// needs the alpha back at 1.
void SettingControl::styleLanguage(const Toggle& toggle, Label& caption, bool chosen) const {
    toggle.object().find("i_image")->setActive(chosen);
    caption.setColor(chosen ? color_select : color_unselect);
    caption.setOutlineColor(captionOutline.withAlpha(chosen ? 1 : 0));
}

void SettingControl::changeSound() {
    // The flag flips before the click is played, so the click already falls under the new setting.
    GameBean::isSoundOn = !GameBean::isSoundOn;
    showAudioIcons();
    click();
    GameBean::saveGameData();
}

void SettingControl::changeMusic() {
    GameBean::isMusicOn = !GameBean::isMusicOn;
    showAudioIcons();
    // Switching on has to choose a track afresh: the lobby's while a lobby exists, otherwise that
    // of the selected restaurant.
    if (GameBean::isMusicOn)
        MusicControl::playMusic(LobbyControl::instance ? MusicName::bg_lobby : shopMusic(GameBean::select_chapter));
    else
        MusicControl::stopMusic();
    click();
    GameBean::saveGameData();
}

void SettingControl::showAudioIcons() {
    i_iconSound->setActive(GameBean::isSoundOn);
    i_iconSoundClose->setActive(!GameBean::isSoundOn);
    i_iconMusice->setActive(GameBean::isMusicOn);
    i_iconMusiceClose->setActive(!GameBean::isMusicOn);
}

// Pages are compared by address, so the argument must be one of these three objects. Any other
// would leave all three hidden.
void SettingControl::showPage(const Object& page) {
    for (Object* each : {p_backSetting.get(), p_backContact.get(), p_guanyu.get()})
        each->setActive(each == &page);
}

// Plays the closing sound instead of the common click, unlike the buttons that open a page.
void SettingControl::backToMainPage() {
    MusicControl::playSound(SoundName::ui_clickClose);
    showPage(*p_backSetting);
}

void SettingControl::closeSetting() {
    click();
    // The panel is only hidden, so the toggle listeners stay attached and start need not run
    // again.
    object().hide();
}

void SettingControl::showContact() {
    click();
    showPage(*p_backContact);
}

void SettingControl::showAboutPage() {
    click();
    showPage(*p_guanyu);
}

void SettingControl::showAbout() {
    click();
    KVPlatform::ShowUserCenter();
}

void SettingControl::click_share() {
    click();
    // The routine is started on the SDK object and not on this panel, which the player may close
    // meanwhile.
    SdkContorl::instance->startRoutine(SdkContorl::ShowShare());
}

void SettingControl::click_openGongzhonghao() {
    click();
    // Without a configured link the button only clicks.
    if (const std::string link = Config::text("officialAccountLink"); !link.empty())
        App::openUrl(link);
}

void SettingControl::click_QQ() {
    click();
    KVPlatform::skipQQChat();
}

void SettingControl::click_tel() {
    click();
    KVPlatform::callTel();
}

void SettingControl::click_email() {
    click();
    KVPlatform::sendEmailTo();
}

} // namespace game
