# Link targets, addresses and about-box texts are settings of the build.
set(QUORBEL_URL_HOME "https://www.corvella.example/" CACHE STRING "The maker's home page")
set(QUORBEL_URL_FREEWARE "https://www.corvella.example/freeware/" CACHE STRING
    "The maker's freeware library page")
set(QUORBEL_URL_APPLICATION "https://www.corvella.example/quorbel/" CACHE STRING
    "Quorbel's page on the maker's site")
set(QUORBEL_URL_SUGGEST "https://www.corvella.example/suggest/" CACHE STRING
    "The maker's suggestion page")
set(QUORBEL_URL_BUGS "https://www.corvella.example/quorbel/bugs/" CACHE STRING
    "Where Quorbel's bugs are reported")
set(QUORBEL_URL_HELP "https://www.corvella.example/quorbel/help/" CACHE STRING
    "Quorbel's help on the maker's site")
set(QUORBEL_URL_SOURCE "https://www.corvella.example/quorbel/source/" CACHE STRING
    "Where the files of Quorbel's source tree are published (the screenshots in docs/)")
set(QUORBEL_UPDATE_HOME_URL "https://www.corvella.example/quorbel/update.html" CACHE STRING
    "The information page the update check reads (http:// or https://)")
set(QUORBEL_EMAIL_SUGGEST "suggestions@corvella.example" CACHE STRING
    "Address for suggestions")
set(QUORBEL_EMAIL_SUPPORT "support@corvella.example" CACHE STRING
    "Technical support address")
set(QUORBEL_EMAIL_COMMENTS "comments@corvella.example" CACHE STRING
    "Address for comments shown in the about box")
set(QUORBEL_WEB_ADDRESS "www.corvella.example" CACHE STRING
    "Web address shown in the about box")
set(QUORBEL_CHART_WEB_ADDRESS "${QUORBEL_WEB_ADDRESS}" CACHE STRING
    "The maker's web address printed at the foot of the payment chart")
set(QUORBEL_LEGAL_NOTICE "Copyright (c) 2026 Corvella Software. All rights reserved." CACHE STRING
    "Legal notice line of the about box")
# The program's name and version come from the project: the title shows major.minor
# ("Quorbel, 2.3"), the update check compares major.minor and a two-digit patch ("2.3.00").
set(QUORBEL_PRODUCT_NAME ${PROJECT_NAME})
set(QUORBEL_PRODUCT_TITLE "${PROJECT_NAME}, ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
string(LENGTH "${PROJECT_VERSION_PATCH}" patch_length)
if(patch_length LESS 2)
  set(QUORBEL_VERSION_PATCH "0${PROJECT_VERSION_PATCH}")
else()
  set(QUORBEL_VERSION_PATCH "${PROJECT_VERSION_PATCH}")
endif()
set(QUORBEL_CURRENT_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${QUORBEL_VERSION_PATCH}")
# The application id: the maker's domain reversed, then the program's name
# (example.corvella.Quorbel). It names the desktop entry, the icon and the metainfo.
string(REGEX REPLACE "^www\\." "" maker_domain "${QUORBEL_WEB_ADDRESS}")
string(REPLACE "." ";" maker_domain "${maker_domain}")
list(REVERSE maker_domain)
list(JOIN maker_domain "." maker_domain)
set(QUORBEL_APP_ID "${maker_domain}.${PROJECT_NAME}")
set(QUORBEL_MAKER "Corvella Software")
set(QUORBEL_RELEASE_DATE "2026-12-18" CACHE STRING "The release date of this version (YYYY-MM-DD)")

# The install layout, as paths relative to the program and to its libraries' folder.
file(RELATIVE_PATH QUORBEL_PARTS_FROM_PROGRAM ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUORBEL_INSTALL_PARTDIR})
file(RELATIVE_PATH QUORBEL_DATA_FROM_PARTS ${CMAKE_INSTALL_PREFIX}/${QUORBEL_INSTALL_PARTDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUORBEL_INSTALL_DATADIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
# Any layer may read the settings.
add_library(BuildSettings INTERFACE)
target_include_directories(BuildSettings INTERFACE ${CMAKE_BINARY_DIR}/generated)
