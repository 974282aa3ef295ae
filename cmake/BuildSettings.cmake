# Link targets, addresses and about-box texts are settings of the build.
set(QUORBEL_URL_HOME "https://www.corvella.example/" CACHE STRING "The maker's home page")
set(QUORBEL_URL_FREEWARE "https://www.corvella.example/freeware/" CACHE STRING
    "The maker's freeware library page")
set(QUORBEL_URL_APPLICATION "https://www.corvella.example/quorbel/" CACHE STRING
    "Quorbel's page on the maker's site")
set(QUORBEL_URL_SUGGEST "https://www.corvella.example/suggest/" CACHE STRING
    "The maker's suggestion page")
set(QUORBEL_EMAIL_SUGGEST "suggestions@corvella.example" CACHE STRING
    "Address for suggestions")
set(QUORBEL_EMAIL_SUPPORT "support@corvella.example" CACHE STRING
    "Technical support address")
set(QUORBEL_EMAIL_COMMENTS "comments@corvella.example" CACHE STRING
    "Address for comments shown in the about box")
set(QUORBEL_WEB_ADDRESS "www.corvella.example" CACHE STRING
    "Web address shown in the about box")
set(QUORBEL_LEGAL_NOTICE "Copyright (c) 2026 Corvella Software. All rights reserved." CACHE STRING
    "Legal notice line of the about box")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
