
error("module failed")
