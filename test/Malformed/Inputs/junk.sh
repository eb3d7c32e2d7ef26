#!/bin/sh
# A generator whose first output line holds NUL, control and non-UTF-8 bytes.
printf "a\\000b\\377\\376c\\001\\nsecond line"
