#pragma once

#include <string_view>

#include "engine/services/ads.hpp"

/// What a publisher fills in before a release. The defaults are reserved example addresses and made-up accounts.
namespace build_settings {

inline constexpr std::string_view ios_store_page = "https://apps.example.com/app/bramlecote";
/// The game's package identifier is added to it.
inline constexpr std::string_view store_page_prefix = "https://store.example.com/apps/details?id=";
inline constexpr std::string_view ios_developer_page = "https://apps.example.com/developer/bramlecote";
inline constexpr std::string_view developer_page = "https://store.example.com/apps/developer/bramlecote";
inline constexpr std::string_view privacy_page = "https://example.com/privacy";
inline constexpr std::string_view terms_page = "https://example.com/terms";
inline constexpr std::string_view support_address = "support@example.com";
inline constexpr std::string_view default_promotion_link = "https://example.com/search?q=bramlecote";

inline constexpr AdAccount ios_ad_account{.app_key = "000000001",
                                          .unit_ids = {"exampleiosunit01", "exampleiosunit02", "exampleiosunit03"}};
inline constexpr AdAccount ad_account{.app_key = "000000002",
                                      .unit_ids = {"exampleanyunit01", "exampleanyunit02", "exampleanyunit03"}};

}  // namespace build_settings
