<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Ouvrir une photo</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<ol class="progress"><li class="now">Photo</li><li>Détection</li><li>Réglage</li><li>Tuning</li></ol>
<h1>Étape 1 : ouvrez une photo</h1>
<p>Choisissez la photo de votre voiture. Pour un bon résultat :</p>
<ul class="checklist"><li>la voiture est vue <b>de profil</b>, les deux roues entières dans l’image ;</li><li>la photo est nette et bien éclairée ;</li><li>format <b>AVIF, BMP, HEIC, JPEG, PNG, PPM ou WebP</b>, au moins 500 × 200 pixels.</li></ul>
<div class="actions"><a class="button primary big wide" href="app:open">Ouvrir une photo</a></div>
<p class="hint">Les grandes photos sont réduites automatiquement à 1000 pixels de large au plus.</p>
</body>
</html>
