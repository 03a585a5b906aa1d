#pragma once
// An image file compiled into the program: its length and its bytes.

struct image_bytes
{
    int size;
    const char* data;
};
