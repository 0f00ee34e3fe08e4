# Gathers build/assets, where the programs look for them: links to the game's own folders, and copies of the
# fonts and flags that Debian packages provide.

set(asset_folder ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${asset_folder})

foreach(folder achievements audio Language sprites)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${asset_folder}/${folder} SYMBOLIC)
endforeach()

file(COPY
    /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf
    DESTINATION ${asset_folder}/fonts)
file(COPY /usr/share/iso-flags-png-320x240/ DESTINATION "${asset_folder}/Country flag")
