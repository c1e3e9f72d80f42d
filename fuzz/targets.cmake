# Every fuzz target: its name, its source in fuzz/, the libraries it links
# and the definitions it is built with. The file that includes this one
# defines korvane_fuzz_target(NAME SOURCE LIBRARIES ... [DEFINITIONS ...]):
# fuzz/CMakeLists.txt builds each as a libFuzzer program, the tests build
# the targets that have kept crashers as plain programs that replay them.

# Loading a photo from bytes, once for each format the name can give.
foreach(format bmp jpeg ppm png heic webp avif)
  korvane_fuzz_target(fuzz_photo_${format} photo_fuzzer.cpp LIBRARIES korvane_picture_io
                      DEFINITIONS KORVANE_PHOTO_NAME="photo.${format}")
endforeach()

# A photo's colour profile, as any of the photo formats carries it.
korvane_fuzz_target(fuzz_colour_profile colour_profile_fuzzer.cpp LIBRARIES korvane_picture_io)

# Drawing a catalogue file in a render, once for each layer that draws one.
foreach(layer rim sticker flap antenna)
  korvane_fuzz_target(fuzz_layer_${layer} layer_fuzzer.cpp LIBRARIES korvane_app DEFINITIONS KORVANE_LAYER="${layer}")
endforeach()

korvane_fuzz_target(fuzz_command command_fuzzer.cpp LIBRARIES korvane_fuzz_support)
korvane_fuzz_target(fuzz_script script_fuzzer.cpp LIBRARIES korvane_batch)
korvane_fuzz_target(fuzz_batch batch_fuzzer.cpp LIBRARIES korvane_fuzz_support korvane_batch)
