#pragma once

#include "game/prelude.h"

namespace game {

enum class Language;

/// The settings panel: language, sound and music, with pages for the maker's contacts and about the game.
class SettingControl : public Component {
public:
    void describe(Schema& schema) override;

private:
    void start() override { initSetting(); }
    void onShow() override;
    void initSetting();

    void clickChineseTab(bool check);
    void clickEnglishTab(bool check);
    void chooseLanguage(Language language, bool check);
    void setToggles();
    void changeLanguage();
    void styleLanguage(const Toggle& toggle, Label& caption, bool chosen) const;

    void changeSound();
    void changeMusic();
    void showAudioIcons();

    void showPage(const Object& page);
    void backToMainPage();
    void closeSetting();
    void showContact();
    void showAboutPage();
    void showAbout();
    void click_share();
    void click_openGongzhonghao(); ///< The maker's official account.
    void click_QQ();
    void click_tel();
    void click_email();

    Handle<Toggle> to_chinese;
    Handle<Toggle> to_english;
    Handle<Label> t_chineseName;
    Handle<Label> t_englishName;
    Color color_select;
    Color color_unselect;
    Handle<Object> i_iconSound;
    Handle<Object> i_iconSoundClose;
    Handle<Object> i_iconMusice;
    Handle<Object> i_iconMusiceClose;
    Handle<Label> t_gameVersion;
    Handle<Object> p_backSetting;
    Handle<Object> p_backContact;
    Handle<Object> p_guanyu; ///< The about page.
    Handle<Object> b_about;  ///< Opens the host's user page.
    Handle<Object> b_share;
};

} // namespace game
