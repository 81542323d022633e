// Keeps each library buildable while its folders are still empty.
