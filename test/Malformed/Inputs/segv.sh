#!/bin/sh
# A generator that dies by a signal.
kill -SEGV $$
