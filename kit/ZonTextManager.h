// The localised string table of the device language, and the two font settings (font file or
// system font, size factor) that every label of that language uses.
#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

class ZonTextManager : public engine::Ref {
  public:
    // Loads the table on the first call.
    static ZonTextManager* getInstance();
    // Forgets the table; the next getInstance loads it again (for the language then set).
    static void releaseInstance();

    // Picks the table file and font settings for the device language and fills the table.
    void loadFFStringData();
    // The text under key, or empty.
    std::string getStringByName(std::string key) const;
    // The first key (in key order) whose text is exactly text, or empty.
    std::string getStringKey(const std::string& text) const;
    // Replaces every occurrence of from in str by to; inserted text is not searched again.
    static void replaceAll(std::string& str, std::string from, std::string to);
    // The image name for the device language: Chinese keeps name, the others get "_en" before
    // the four-character extension.
    static std::string getLocalImg(const std::string& name);
    bool isUseFontFile() const { return _useFontFile; }
    float getFontScaleRate() const { return _fontScaleRate; }
    void printAllString() const;

    // The table file for a device language, before the English fallback
    // ("strings/gameinfo_sp.plist" for "es").
    static std::string tableFileFor(const std::string& language);
    // True for the languages with a row of their own in the language table (the others
    // are treated as English).
    static bool isListedLanguage(const std::string& language);
    // Whether the device language reads from right to left (Arabic): layouts that pair a
    // picture with a caption mirror for it.
    static bool isRightToLeft();

  protected:
    ZonTextManager() = default;
    ~ZonTextManager() override = default;

  private:
    bool _useFontFile = true;
    float _fontScaleRate = 1.0f;
    std::map<std::string, std::string> _strings;
};
