/*
 * Gives the loader an unmangled name for reaching the picture's functions.
 */
#include "SchedulePicture.h"

extern "C" __attribute__((visibility("default"))) const quorbel::schedule_picture::Api*
quorbel_schedule_picture() {
    return &quorbel::schedule_picture::Linked();
}
