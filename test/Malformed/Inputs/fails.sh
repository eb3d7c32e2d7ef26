#!/bin/sh
# A generator that fails.
exit 3
