#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

/// Keeps something on its object in the player's language. Without that something it switches itself off.
class LanguageExtension : public Component {
public:
    void describe(Schema& schema) override;

    void updateUI();
    /// Flips this one object to the other language, whatever the player's is.
    void changeLanguage();

protected:
    void start() override;
    virtual bool hasTarget() const = 0;
    virtual void showVariant(bool english) = 0;

private:
    void onDestroy() override;

    bool isChinses = true;
};

/// A label with a Chinese and an English text.
class MyTextLanguageExtension : public LanguageExtension {
public:
    void describe(Schema& schema) override;

    /// The text of the player's language; the label is left alone.
    std::string getStr() const;

private:
    void start() override;
    bool hasTarget() const override;
    void showVariant(bool english) override;

    std::string str_cn = "简体中文";
    std::string str_en = "English";
    /// False when the texts are only patterns for `getStr`.
    bool isUpdate = true;
};

/// An image with a picture for each language.
class MyImageLanguageExtension : public LanguageExtension {
public:
    void describe(Schema& schema) override;

private:
    bool hasTarget() const override;
    void showVariant(bool english) override;

    Sprite spx_cn = nullptr;
    Sprite spx_en = nullptr;
};

/// A rig ("osso", a skeleton) with a skin for each language and a clip called "animation".
class MyOssoLanguageExtension : public LanguageExtension {
public:
    void describe(Schema& schema) override;

private:
    bool hasTarget() const override;
    void showVariant(bool english) override;

    std::string skin_cn = "cn";
    std::string skin_en = "en";
};

} // namespace game
