#pragma once

// The operators' picture notice: a banner per language, and what a tap on it does.

#include <optional>
#include <string>

#include "platform/base/RecordFields.h"
#include "platform/ui/Picture.h"

namespace pt {

struct NoticeImageData {
  std::string Show;
  std::string Version;
  std::string OnClickAction;
  std::string ChineseTraditional;
  std::string ChineseSimplified;
  std::string English;
  std::string Japanese;
  std::string Korean;
  std::string ChineseTraditionalLinkAndroid;
  std::string ChineseSimplifiedLinkAndroid;
  std::string EnglishLinkAndroid;
  std::string JapaneseLinkAndroid;
  std::string KoreanLinkAndroid;
  std::string ChineseTraditionalLinkIOS;
  std::string ChineseSimplifiedLinkIOS;
  std::string EnglishLinkIOS;
  std::string JapaneseLinkIOS;
  std::string KoreanLinkIOS;
  float ScreenWidthRatio = 0.8f;

  RECORD_FIELDS(Show, Version, OnClickAction, ChineseTraditional, ChineseSimplified, English, Japanese,
                Korean, ChineseTraditionalLinkAndroid, ChineseSimplifiedLinkAndroid, EnglishLinkAndroid,
                JapaneseLinkAndroid, KoreanLinkAndroid, ChineseTraditionalLinkIOS, ChineseSimplifiedLinkIOS,
                EnglishLinkIOS, JapaneseLinkIOS, KoreanLinkIOS, ScreenWidthRatio);

  // The banner, once it is downloaded or read from the cache.
  std::optional<Picture> spriteData;

  // "on" or "true", in any case.
  bool IsShow() const;
  std::string ImageURL() const;
  std::string HyperLinkURL() const;
  std::string ToString() const;
};

}  // namespace pt
